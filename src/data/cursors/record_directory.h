#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "geometry/geometry.h"

namespace orvane {

/// Each record's shape kind and bounds, read once so that box searches need not read the file.
///
/// A search of a small window over a file without an index would otherwise read every record's
/// bounds from the file, request after request: most of what such a request costs. The directory
/// holds them in two arrays, 33 bytes a record, and a search walks the bounds in memory. It never
/// changes once made, so any number of threads may search it at once.
class CRecordDirectory {
 public:
  struct Entry {
    ShapeType kind = kNullShape;
    DRect bounds;
  };

  /// A record's entry; none when it holds no shape or cannot be read, and is never to be found.
  using Reader = std::function<std::optional<Entry>(int index)>;

  /// Asks `read` for each record, from 0 to below `count`.
  CRecordDirectory(int count, const Reader& read);

  /// What a directory of `count` records takes.
  static std::size_t MemoryFor(int count) {
    return sizeof(CRecordDirectory) + count * (sizeof(DRect) + sizeof(std::int8_t));
  }

  int size() const { return static_cast<int>(kinds_.size()); }

  /// The first record from `first` on whose bounds meet the box; `size()` when there is none.
  int FindNext(const DRect& box, int first) const;

 private:
  std::vector<DRect> bounds_;
  std::vector<std::int8_t> kinds_;
};

}  // namespace orvane
