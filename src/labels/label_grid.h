#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <numeric>
#include <span>

#include "labels/label_set.h"
#include "platform/system/rect.h"

namespace orvane {

/// Finds the labels of a batch that may overlap a rectangle. The view is cut into columns and
/// rows, and each knows the labels that reach into it: those near a rectangle are the ones that
/// share both a column and a row with it.
class CLabelGrid {
 public:
  explicit CLabelGrid(const RECT& view)
      : columns_(view.left, Width(view)), rows_(view.top, Height(view)) {}

  void Insert(std::size_t label, const RECT& rect) {
    for (CLabelSet& column : columns_.Between(rect.left, rect.right)) column.Insert(label);
    for (CLabelSet& row : rows_.Between(rect.top, rect.bottom)) row.Insert(label);
  }

  CLabelSet Near(const RECT& rect) {
    return Union(columns_.Between(rect.left, rect.right)) &
           Union(rows_.Between(rect.top, rect.bottom));
  }

  void Clear() {
    columns_.Clear();
    rows_.Clear();
  }

 private:
  /// The columns, or the rows. The outer two also take whatever lies beyond the view.
  class Bands {
   public:
    Bands(LONG origin, std::int64_t extent)
        : origin_(origin), width_(std::max<std::int64_t>(extent, 0) / kCount + 1) {}

    std::span<CLabelSet> Between(LONG from, LONG to) {
      return {&bands_[IndexOf(from)], &bands_[IndexOf(std::max(from, to))] + 1};
    }

    void Clear() { bands_ = {}; }

   private:
    static constexpr std::int64_t kCount = 64;

    std::size_t IndexOf(LONG position) const {
      return std::clamp<std::int64_t>((position - origin_) / width_, 0, kCount - 1);
    }

    std::int64_t origin_;
    std::int64_t width_;
    std::array<CLabelSet, kCount> bands_;
  };

  static CLabelSet Union(std::span<const CLabelSet> sets) {
    return std::accumulate(sets.begin(), sets.end(), CLabelSet{}, std::bit_or{});
  }

  Bands columns_;
  Bands rows_;
};

}  // namespace orvane
