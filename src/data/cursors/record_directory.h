#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "geometry/drect.h"

namespace orvane {

/// The bounds of each record, read once so that box searches need not read the file.
///
/// A search of a small window over a file without an index would otherwise read every record's
/// bounds from the file, request after request: most of what such a request costs. The directory
/// holds them in memory, 32 bytes a record; a record without bounds has the empty rectangle, which
/// meets no box. Each run of 32 records also has the rectangle around all their bounds, one byte
/// more a record, so that a search passes over a run that lies wholly beside its box. Files tend
/// to hold neighbours together, and a small window then looks at a few runs. The directory never
/// changes once made, so any number of threads may search it at once.
class CRecordDirectory {
 public:
  /// A record's bounds; none when it holds no shape, or its bytes cannot be a shape. It throws
  /// when the file cannot be read, which may pass: then there is no directory.
  using Reader = std::function<std::optional<DRect>(int index)>;

  /// Asks `read` for each record, from 0 to below `count`.
  CRecordDirectory(int count, const Reader& read);

  /// What a directory of `count` records takes.
  static constexpr std::size_t MemoryFor(int count) {
    const std::size_t records = static_cast<std::size_t>(std::max(count, 0));
    const std::size_t runs = (records + kRunLength - 1) / kRunLength;
    return sizeof(CRecordDirectory) + (records + runs) * sizeof(DRect);
  }

  /// Whether a record of these bounds is one that a search of the box finds. An empty box, one
  /// whose sides lie the wrong way round, meets nothing; a side of NaN bounds nothing.
  static bool Meets(const DRect& box, const DRect& bounds) {
    return !box.IsEmpty() && box.Intersects(bounds);
  }

  int size() const { return static_cast<int>(bounds_.size()); }

  /// The first record from `first` on whose bounds meet the box; `size()` when there is none.
  int FindNext(const DRect& box, int first) const;

 private:
  /// So that a run's rectangle takes one byte a record.
  static constexpr int kRunLength = 32;
  static_assert(sizeof(DRect) == kRunLength);

  std::vector<DRect> bounds_;
  std::vector<DRect> runs_;
};

}  // namespace orvane
