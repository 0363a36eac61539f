#include "platform/com/variant_change_type.h"

#include <cmath>

#include "tests/support/objects.h"

namespace orvane {
namespace {

/// The converted value as text, or the name of the failure.
std::string Converted(Variant value, VARTYPE type) {
  const HRESULT result = VariantChangeType(&value, &value, 0, type);
  if (result == DISP_E_OVERFLOW) return "overflow";
  if (result == DISP_E_TYPEMISMATCH) return "mismatch";
  EXPECT_EQ(value.vt, type);
  return test::ToText(value);
}

struct Case {
  Variant from;
  VARTYPE type;
  std::string_view expected;
};

void Check(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(Converted(c.from, c.type), c.expected) << test::ToText(c.from) << " to " << c.type;
  }
}

TEST(VariantChangeType, RoundsHalvesToEvenAndRefusesOverflow) {
  Check({{Variant(2.5), VT_I4, "2"},
         {Variant(-3.5), VT_I2, "-4"},
         {Variant(u"6.5"), VT_UI1, "6"},
         {Variant(32767.5), VT_I2, "overflow"},
         {Variant(-1), VT_UI4, "overflow"},
         {Variant(1e39), VT_R4, "overflow"},
         {Variant(std::nan("")), VT_I4, "overflow"},
         {Variant(1.23456), VT_CY, "1.2346"},
         {Variant(true), VT_I4, "-1"},
         {Variant(true), VT_UI1, "255"},
         {Variant(0.1), VT_BOOL, "True"},
         {Variant(), VT_R8, "0"},
         {Variant::Null(), VT_I4, "mismatch"}});
}

TEST(VariantChangeType, PrintsFifteenDigits) {
  Check({{Variant(1.0 / 3), VT_BSTR, "0.333333333333333"},
         {Variant(0.1 + 0.2), VT_BSTR, "0.3"},
         {Variant(1e15), VT_BSTR, "1E+15"},
         {Variant(-1.5e-7), VT_BSTR, "-1.5E-07"},
         {Variant(-0.0), VT_BSTR, "0"},
         {Variant(true), VT_BSTR, "-1"},
         {Variant(), VT_BSTR, ""}});
}

TEST(VariantChangeType, ReadsNumbersFromText) {
  Check({{Variant(u" +1,200.5e1 "), VT_R8, "12005"},
         {Variant(u"&HFFFF"), VT_I2, "-1"},
         {Variant(u"tRUE"), VT_BOOL, "True"},
         {Variant(u" #false# "), VT_BOOL, "False"},
         {Variant(u"#TRUE#"), VT_I4, "mismatch"},
         {Variant(u"9007199254740993"), VT_I8, "9007199254740993"},
         {Variant(u"-79228162514264337593543950335"), VT_DECIMAL, "-79228162514264337593543950335"},
         {Variant(u"79228162514264337593543950336"), VT_DECIMAL, "overflow"},
         {Variant(u"0.0500"), VT_DECIMAL, "0.05"},
         {Variant(u"1e999"), VT_R8, "overflow"},
         {Variant(u"1e9223372036854775808"), VT_R8, "overflow"},
         {Variant(u"-1e-999"), VT_R8, "0"},
         {Variant(u"0.01e-9223372036854775809"), VT_I4, "0"},
         {Variant(u"1e-400"), VT_DECIMAL, "0"},
         {Variant(u""), VT_I4, "mismatch"},
         {Variant(u"12 m"), VT_R8, "mismatch"},
         {Variant(u"nan"), VT_R8, "mismatch"}});
}

TEST(VariantChangeType, ReadsAndPrintsDates) {
  Check({{Variant(36525), VT_DATE, "12/31/1999"},
         {Variant(36525.75), VT_DATE, "12/31/1999 6:00:00 PM"},
         {Variant(-1.25), VT_DATE, "12/29/1899 6:00:00 AM"},
         {Variant(0), VT_DATE, "12:00:00 AM"},
         {Variant(3e6), VT_DATE, "overflow"},
         {Variant(u"2004-02-29 13:05"), VT_DATE, "2/29/2004 1:05:00 PM"},
         {Variant(u"March 4, 2005"), VT_DATE, "3/4/2005"},
         {Variant(u"4 Mar 05 12:30 AM"), VT_DATE, "3/4/2005 12:30:00 AM"},
         {Variant(u"2/29/2003"), VT_DATE, "mismatch"},
         {Variant::Date(36525), VT_I4, "36525"}});
}

TEST(VariantChangeType, FollowsReferencesButNotInCircles) {
  double number = 7;
  VARIANT inner{VT_BYREF | VT_R8}, outer{kByRefVariant};
  inner.byref = &number;
  outer.pvarVal = &inner;
  EXPECT_EQ(test::ToText(outer), "7");
  outer.pvarVal = &outer;
  EXPECT_EQ(test::ToText(outer), "?");
}

}  // namespace
}  // namespace orvane
