#include "platform/gdi/raster/polygon_filler.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <utility>

#include "platform/system/rect.h"

namespace orvane {

void PolygonFiller::Fill(std::span<const POINT> points, std::span<const LONG> counts,
                         const SpanPainter& painter) {
  if (painter.IsInvisible()) return;
  area_ = IntersectRect(BoundsOf(points), painter.clip());
  if (IsRectEmpty(area_)) return;
  words_per_row_ = Width(area_) / kWordBits + 1;
  const std::size_t words = words_per_row_ * Height(area_);
  if (mask_.size() < words) mask_.resize(words);

  for (const LONG count : counts) {
    if (count > 0) MarkRing(points.first(count));
    points = points.subspan(count);
  }
  PaintSpans(painter);
}

/// Most edges of a detailed ring span one row or none. They are marked without a branch on which.
void PolygonFiller::MarkRing(std::span<const POINT> ring) {
  Word* const mask = mask_.data();
  const std::size_t words_per_row = words_per_row_;
  const RECT area = area_;
  const std::uint64_t width = Width(area), height = Height(area);
  POINT from = ring.back();
  for (const POINT to : ring) {
    const Word rows = std::abs(std::int64_t{to.y} - from.y);
    const std::int64_t downwards = -std::int64_t{from.y < to.y};
    // The upper end; outside the mask, it wraps to beyond the width or the height.
    const std::uint64_t column = to.x + ((std::int64_t{from.x} - to.x) & downwards) - area.left;
    const std::uint64_t row = to.y + downwards - area.top;
    if (rows <= 1 && column <= width && row < height) {
      mask[row * words_per_row + column / kWordBits] ^= rows << column % kWordBits;
    } else if (rows > 0) {
      MarkEdge(from, to);
    }
    from = to;
  }
}

void PolygonFiller::MarkEdge(POINT a, POINT b) {
  if (a.y > b.y) std::swap(a, b);
  const LONG top = std::max(a.y, area_.top), bottom = std::min(b.y, area_.bottom);
  if (top >= bottom) return;

  // The crossing has moved `moved + rest / rise` pixels from `a`. Rounding it up means rounding
  // that distance up on the way to the right, and down on the way to the left.
  const std::int64_t direction = a.x < b.x ? 1 : -1;
  const auto run = static_cast<DWORD>(std::abs(std::int64_t{b.x} - a.x));
  const auto rise = static_cast<DWORD>(std::int64_t{b.y} - a.y);
  std::uint64_t rest = direction > 0 ? rise - 1 : 0;
  std::int64_t column = std::int64_t{a.x} - area_.left;
  if (top > a.y) {
    rest += static_cast<std::uint64_t>(std::int64_t{top} - a.y) * run;
    column += direction * static_cast<std::int64_t>(rest / rise);
    rest %= rise;
  }

  const std::int64_t whole_step = direction * (run / rise), width = Width(area_);
  const DWORD rest_step = run % rise;
  const std::size_t words_per_row = words_per_row_;
  Word* row = &mask_[(top - area_.top) * words_per_row];
  for (LONG y = top; y < bottom; ++y, row += words_per_row) {
    const std::size_t bit = std::clamp<std::int64_t>(column, 0, width);
    row[bit / kWordBits] ^= Word{1} << bit % kWordBits;
    rest += rest_step;
    const bool carry = rest >= rise;
    rest -= carry * rise;
    column += whole_step + carry * direction;
  }
}

void PolygonFiller::PaintSpans(const SpanPainter& painter) {
  const RECT area = area_;
  const std::size_t words_per_row = words_per_row_;
  Word* word = mask_.data();
  for (LONG y = area.top; y < area.bottom; ++y) {
    bool inside = false;
    LONG start = 0;
    for (std::size_t i = 0; i < words_per_row; ++i) {
      for (Word bits = std::exchange(*word++, 0); bits != 0; bits &= bits - 1) {
        const LONG x = area.left + static_cast<LONG>(i * kWordBits + std::countr_zero(bits));
        if (inside) painter.PaintVisible(y, start, x - start);
        start = x;
        inside = !inside;
      }
    }
  }
}

}  // namespace orvane
