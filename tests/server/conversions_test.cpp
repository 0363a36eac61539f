/*
 * Checks which variant types each conversion accepts and how it refuses the others.
 */
#include "server/conversions.h"

#include <gtest/gtest.h>

#include "server/exceptions.h"

namespace orvane {
namespace {

TEST(Conversions, TakeOnlyTheTypesThatTheyName) {
  Variant seven(7);
  // A reference to another variant is followed to its value.
  VARIANT reference{kByRefVariant};
  reference.pvarVal = &seven;
  EXPECT_EQ(VariantToLong(reference), 7);
  EXPECT_EQ(VariantToLong(Variant(SHORT{-1})), -1);
  // VariantToLong answers a wrong type with nullopt, while the conversions below throw.
  EXPECT_EQ(VariantToLong(Variant(2.0)), std::nullopt);
  EXPECT_EQ(VariantToLong(Variant(u"2")), std::nullopt);

  EXPECT_EQ(VariantToCString(Variant(Bstr())), "");
  EXPECT_THROW(VariantToCString(seven), CUserException);
  EXPECT_THROW(VariantToDispatch(Variant(static_cast<IDispatch*>(nullptr))), CUserException);
}

}  // namespace
}  // namespace orvane
