/*
 * Marks and tests rectangles through one walk, AllWords, which clips to the view and hands out a
 * word and a mask for each row of each strip. Add sets the masked bits, and IsFree stops at the
 * first word where one is set.
 */
#include "labels/obstacle_grid.h"

#include <algorithm>

namespace orvane {
namespace {

constexpr std::int64_t kStripWidth = 64;

/// The bits from `first` up to, but not including, `last`.
constexpr std::uint64_t BitRange(std::int64_t first, std::int64_t last) {
  // For 60 to 64 the right shift by 60 leaves 0b1111, which then moves up to bits 60 to 63. The
  // range must hold 1 to 64 bits, because a shift by 64 is undefined.
  return ~std::uint64_t{0} >> (kStripWidth - (last - first)) << first;
}

}  // namespace

template <class Visit>
bool CObstacleGrid::AllWords(const RECT& rect, Visit visit) const {
  const RECT visible = IntersectRect(rect, view_);
  if (IsRectEmpty(visible)) return true;
  const std::int64_t left = std::int64_t{visible.left} - view_.left;
  const std::int64_t top = std::int64_t{visible.top} - view_.top;
  const std::int64_t right = left + Width(visible);

  for (std::int64_t strip = left / kStripWidth; strip * kStripWidth < right; ++strip) {
    const std::int64_t origin = strip * kStripWidth;
    // Columns 60 to 70 take bits 60 to 63 of strip 0 and bits 0 to 5 of strip 1.
    const std::uint64_t mask =
        BitRange(std::max(left, origin) - origin, std::min(right - origin, kStripWidth));
    // A strip's rows are adjacent words: in a view 100 high, strip 1 and row 5 give word 105.
    const std::int64_t first = strip * Height(view_) + top;
    for (std::int64_t word = first; word < first + Height(visible); ++word) {
      if (!visit(word, mask)) return false;
    }
  }
  return true;
}

void CObstacleGrid::Add(const RECT& obstacle) {
  if (IsRectEmpty(view_)) return;
  // Rounds up, so 130 columns take 3 strips. Later calls ask for the same size and keep the bits.
  words_.resize((Width(view_) + kStripWidth - 1) / kStripWidth * Height(view_));
  AllWords(obstacle, [this](std::int64_t word, std::uint64_t mask) {
    words_[word] |= mask;
    return true;
  });
}

bool CObstacleGrid::IsFree(const RECT& rect) const {
  // The test for emptiness must come first, as the visit would index words that do not exist yet.
  return words_.empty() || AllWords(rect, [this](std::int64_t word, std::uint64_t mask) {
           return (words_[word] & mask) == 0;
         });
}

}  // namespace orvane
