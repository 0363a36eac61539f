#pragma once

#include <cstdint>
#include <vector>

#include "platform/system/rect.h"

namespace orvane {

/// The pixels of the view that labels must keep off, one bit to each. A rectangle is added or
/// tested with a word or two for each of its rows, however many obstacles there are, and whatever
/// lies outside the view is ignored.
class CObstacleGrid {
 public:
  explicit CObstacleGrid(const RECT& view) : view_(view) {}

  void Add(const RECT& obstacle);
  bool IsFree(const RECT& rect) const;

 private:
  /// Calls `visit(word index, mask)` for the bits under `rect` for as long as it answers true.
  template <class Visit>
  bool AllWords(const RECT& rect, Visit visit) const;

  RECT view_;
  /// Strips of 64 columns, each from the top row down. Empty until the first obstacle.
  std::vector<std::uint64_t> words_;
};

}  // namespace orvane
