#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/gdi/raster/span_painter.h"
#include "platform/system/types.h"

namespace orvane {

/// Fills rings by the alternate rule. An edge counts in the rows from its upper end to before its
/// lower end, and in each of them flips one bit of a mask: that of the first pixel at or right of
/// the crossing. The bits left in a row, taken in pairs, are its spans. Nothing is sorted and there
/// is no list of active edges, so a coastline of a million short edges costs a flip for each. The
/// mask covers only the visible part of the bounds, and reading it clears it for the next polygon.
class PolygonFiller {
 public:
  /// The counts, none negative, add up to the number of points, which is not 0.
  void Fill(std::span<const POINT> points, std::span<const LONG> counts,
            const SpanPainter& painter);

 private:
  using Word = std::uint64_t;
  static constexpr std::size_t kWordBits = 64;

  void MarkRing(std::span<const POINT> ring);
  void MarkEdge(POINT a, POINT b);
  void PaintSpans(const SpanPainter& painter);

  /// The pixels that may be painted. The mask has one more column, where the last spans end.
  RECT area_;
  std::size_t words_per_row_ = 0;
  std::vector<Word> mask_;
};

}  // namespace orvane
