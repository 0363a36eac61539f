#include "platform/system/file_version.h"

#include <sys/stat.h>
#include <time.h>

#include <functional>

namespace orvane {
namespace {

/// Longer than the coarsest clock of a file system that Linux mounts, which counts in 2 seconds.
constexpr std::int64_t kSettledAfterNs = 3'000'000'000;

std::int64_t Nanoseconds(const timespec& time) {
  return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

FileVersion FileVersion::Of(const struct stat& status) {
  return {status.st_dev, status.st_ino, status.st_size, Nanoseconds(status.st_mtim),
          Nanoseconds(status.st_ctim)};
}

bool FileVersion::IsSettled() const {
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  return Nanoseconds(now) - modified_ns > kSettledAfterNs;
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
