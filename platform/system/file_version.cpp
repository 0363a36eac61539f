#include "platform/system/file_version.h"

#include <sys/stat.h>

#include <functional>
#include <mutex>
#include <new>
#include <utility>

#include "platform/system/lru_cache.h"

namespace orvane {
namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

/// A file system that keeps times in whole seconds may count them in twos.
constexpr std::chrono::milliseconds kWholeSecondTick{3000};

/// Finer times come from the kernel's clock, which moves on at least every 10 milliseconds.
constexpr std::chrono::milliseconds kFineTick{100};

std::int64_t Nanoseconds(const timespec& time) {
  return std::int64_t{time.tv_sec} * kNanosecondsPerSecond + time.tv_nsec;
}

/// When the process first saw the version that each file has now. One lock a call: a look at a
/// file takes a few, once a search.
class Sightings {
 public:
  static Sightings& Get() {
    static Sightings sightings;
    return sightings;
  }

  /// When the version was first seen; `now` for one that was not seen before, or that could not
  /// be noted as memory ran out.
  FileVersion::Time FirstSeen(const FileVersion& version, FileVersion::Time now) noexcept {
    const std::scoped_lock lock(mutex_);
    const Key key{version.device, version.inode};
    if (const Sighting* found = seen_.Find(key); found && found->version == version) {
      return found->first;
    }
    try {
      seen_.Insert(key, {version, now}, sizeof(Sighting));
    } catch (const std::bad_alloc&) {
      seen_.Erase(key);
    }
    return now;
  }

 private:
  /// The files of many thousand layers; one whose sighting was dropped settles again.
  static constexpr std::size_t kByteLimit = 2 << 20;

  using Key = std::pair<dev_t, ino_t>;

  struct KeyHash {
    std::size_t operator()(const Key& key) const {
      return std::hash<dev_t>()(key.first) * 31 + std::hash<ino_t>()(key.second);
    }
  };

  struct Sighting {
    FileVersion version;
    FileVersion::Time first;
  };

  std::mutex mutex_;
  LruCache<Key, Sighting, KeyHash> seen_{kByteLimit};
};

}  // namespace

FileVersion FileVersion::Of(const struct stat& status) {
  return {status.st_dev, status.st_ino, status.st_size, Nanoseconds(status.st_mtim),
          Nanoseconds(status.st_ctim)};
}

// The version takes in the change time: unlike the modification time, which any writer may set
// back, it is the file clock's at every write and every setting of times. A later change within
// one tick of that clock may leave the same version, and none after: once the version has been seen
// unchanged for longer than a tick, the process knows that tick to be over, whatever the file
// clock says. A change time without a fraction of a second tells of a file system that counts in
// seconds.
bool FileVersion::IsSettled(Time looked) const {
  const Time first = Sightings::Get().FirstSeen(*this, std::chrono::steady_clock::now());
  const auto tick = changed_ns % kNanosecondsPerSecond == 0 ? kWholeSecondTick : kFineTick;
  return looked - first >= tick;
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
