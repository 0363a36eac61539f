#include "platform/system/file_version.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace orvane::test {
namespace {

using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;
using std::chrono::steady_clock;
using std::chrono::system_clock;

// A file server's clock may run an hour behind the machine's, or ahead: its files neither settle at
// once nor never. What counts is how long this process has seen the version unchanged, by a time
// taken before the status that gives it: a version first seen after that time is not yet settled.
TEST(FileVersion, SettlesOnceSeenUnchangedForATickWhateverItsTimesSay) {
  const std::int64_t now_ns =
      std::chrono::duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
  const std::int64_t hour_ns = nanoseconds(hours(1)).count();
  for (ino_t inode = 1; const std::int64_t changed_ns : {now_ns - hour_ns, now_ns + hour_ns}) {
    SCOPED_TRACE(changed_ns > now_ns ? "ahead" : "behind");
    const FileVersion version{.device = 0xFFFF,
                              .inode = inode++,
                              .size = 10,
                              .modified_ns = changed_ns + 1,
                              .changed_ns = changed_ns + 1};
    const steady_clock::time_point before = steady_clock::now();
    EXPECT_FALSE(version.IsSettled(before));
    std::this_thread::sleep_for(milliseconds(150));
    EXPECT_FALSE(version.IsSettled(before));
    EXPECT_TRUE(version.IsSettled());

    FileVersion changed = version;
    changed.size = 11;  // Another version of the same file is seen afresh.
    EXPECT_FALSE(changed.IsSettled());
    std::this_thread::sleep_for(milliseconds(150));
    EXPECT_TRUE(changed.IsSettled());
  }
}

}  // namespace
}  // namespace orvane::test
