#pragma once

#include <sys/types.h>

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
struct FileVersion {
  dev_t device = 0;
  ino_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modified_ns = 0;
  std::int64_t changed_ns = 0;

  static FileVersion Of(const struct stat& status);

  /// Whether the file last changed so long ago that a later change cannot share its change time.
  bool IsSettled() const;

  friend auto operator<=>(const FileVersion&, const FileVersion&) = default;
};

/// Mixes the version into a hash value.
std::size_t HashCombine(std::size_t seed, const FileVersion& version);

}  // namespace orvane
