/*
 * Checks that the size of the main thread's stack, when it cannot be found for want of
 * descriptors, is looked up again later rather than kept as unknown.
 */
#include "platform/system/stack_space.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "tests/support/descriptors.h"

namespace orvane {
namespace {

TEST(StackSpaceDeathTest, TheMainThreadsStackIsFoundOnceDescriptorsAreBack) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // The main thread of a new process.
  constexpr std::size_t kMoreThanAnyStack = std::size_t{1} << 40;
  const auto found = [&] {
    std::size_t unknown = 0;
    {
      const test::DescriptorsRunOut exhausted;
      unknown = StackSpaceLeft();
    }
    const std::size_t known = StackSpaceLeft();
    std::fprintf(stderr, "%zu bytes left while descriptors ran out, %zu after\n", unknown, known);
    // An unknown size shows as more than 2^40 bytes, a known one as less.
    return unknown > kMoreThanAnyStack && known > 0 && known < kMoreThanAnyStack;
  };
  EXPECT_EXIT(std::exit(found() ? 0 : 1), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace orvane
