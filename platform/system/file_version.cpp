#include "platform/system/file_version.h"

#include <sys/stat.h>
#include <time.h>

#include <functional>

namespace orvane {
namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

/// A file system that keeps times in whole seconds may count them in twos.
constexpr std::int64_t kWholeSecondTickNs = 3 * kNanosecondsPerSecond;

/// Finer times come from the kernel's clock, which moves on at least every 10 milliseconds.
constexpr std::int64_t kFineTickNs = 100'000'000;

std::int64_t Nanoseconds(const timespec& time) {
  return std::int64_t{time.tv_sec} * kNanosecondsPerSecond + time.tv_nsec;
}

}  // namespace

FileVersion FileVersion::Of(const struct stat& status) {
  return {status.st_dev, status.st_ino, status.st_size, Nanoseconds(status.st_mtim),
          Nanoseconds(status.st_ctim)};
}

// By the change time: unlike the modification time, which any writer may set back, it is the
// clock's at every write and every setting of times. Once the clock has moved on past its tick, a
// later change leaves another one. A change time without a fraction of a second tells of a file
// system that counts in seconds.
bool FileVersion::IsSettled() const {
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  const std::int64_t tick =
      changed_ns % kNanosecondsPerSecond == 0 ? kWholeSecondTickNs : kFineTickNs;
  return Nanoseconds(now) - changed_ns > tick;
}

std::size_t HashCombine(std::size_t seed, const FileVersion& version) {
  for (const std::size_t value :
       {std::hash<dev_t>()(version.device), std::hash<ino_t>()(version.inode),
        std::hash<std::int64_t>()(version.size), std::hash<std::int64_t>()(version.modified_ns),
        std::hash<std::int64_t>()(version.changed_ns)}) {
    seed ^= value + 0x9E3779B97F4A7C15 + (seed << 6) + (seed >> 2);
  }
  return seed;
}

}  // namespace orvane
