#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>

#include "data/cursors/record_directory.h"
#include "data/shapefile/shapefile_header.h"
#include "platform/system/file_version.h"
#include "platform/system/lru_cache.h"

namespace orvane {

/// What tells the versions of a shapefile apart: those of its geometry file and of its record
/// index, and the header as read.
struct ShapefileVersion {
  FileVersion shp, shx;
  std::array<BYTE, ShapefileHeader::kSize> header{};

  friend bool operator==(const ShapefileVersion&, const ShapefileVersion&) = default;
};

/// The record directories of the shapefiles that the process searches: one for each version of a
/// file, shared by all the sources open on it, in every thread.
///
/// A web server draws the same files request after request, each time with sources of its own.
/// The first search of a version reads its directory, while the searches of that version in other
/// threads wait for it; those of other versions go on. The directories used least recently make
/// way for new ones beyond a budget of bytes, so that the memory they take is bounded. A search
/// takes the lock once.
class CShapefileDirectories {
 public:
  /// Over a million records: more than the largest file that a server draws often.
  static constexpr std::size_t kByteLimit = 40 << 20;

  explicit CShapefileDirectories(std::size_t byte_limit) : cache_(byte_limit) {}

  /// The one of the process.
  static CShapefileDirectories& Shared();

  /// The directory of a version of `count` records, made with `read` when there is none yet and
  /// kept when the files are still `unchanged` once it is made. Null when it would take more than
  /// the budget, cannot be made, or was read from files that changed meanwhile: then nothing is
  /// kept, none of the searches that waited for it has it, and the next search tries again.
  std::shared_ptr<const CRecordDirectory> Get(const ShapefileVersion& version, int count,
                                              const CRecordDirectory::Reader& read,
                                              const std::function<bool()>& unchanged);

  /// What the directories and their keys take.
  std::size_t GetByteCount() const;

 private:
  /// Where a directory is made once, however many searches want it at the same time.
  struct Slot {
    std::once_flag made;
    std::shared_ptr<const CRecordDirectory> directory;
  };

  struct Hash {
    std::size_t operator()(const ShapefileVersion& version) const;
  };

  /// Drops the slot of the version, unless another has taken its place.
  void Drop(const ShapefileVersion& version, const Slot* slot);

  SharedLruCache<ShapefileVersion, std::shared_ptr<Slot>, Hash> cache_;
};

}  // namespace orvane
