#pragma once

#include <sys/types.h>

#include <chrono>
#include <compare>
#include <cstdint>

struct stat;

namespace orvane {

/// What tells one version of a file from another without reading it: which file it is, its size,
/// and when its contents and its status last changed, in nanoseconds.
///
/// Times are kept to the clock's tick, not to the nanosecond: two writes within one tick leave the
/// same version behind, and a writer may set the modification time back. A version is only trusted
/// to stand for its contents once it is settled.
///
/// Settling is judged by this process's monotonic clock alone, never by comparing the file's times
/// with the local time: a file server's clock may run behind or ahead of the machine's. A version
/// that the process has seen unchanged across looks further apart than a tick of the file's times
/// can no longer be left behind again by a later write, so what is read after the later look is
/// of it.
struct FileVersion {
  using Time = std::chrono::steady_clock::time_point;

  dev_t device = 0;
  ino_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modified_ns = 0;
  std::int64_t changed_ns = 0;

  static FileVersion Of(const struct stat& status);

  /// Whether the process had seen this version of its file long enough before `looked`, a time
  /// taken before the status that gave the version, that no later change can share it. Each call
  /// counts as a sighting of the version, from now on.
  bool IsSettled(Time looked = std::chrono::steady_clock::now()) const;

  friend auto operator<=>(const FileVersion&, const FileVersion&) = default;
};

/// Mixes the version into a hash value.
std::size_t HashCombine(std::size_t seed, const FileVersion& version);

}  // namespace orvane
