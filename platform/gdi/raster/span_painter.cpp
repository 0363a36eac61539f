/*
 * Settles once how a brush paints, then paints runs of pixels that are already clipped. The
 * constructor picks a plain ink or a repeating brush, and `PaintVisible` sends each run to a flat
 * fill, `PaintPattern` or `PaintTile`. Patterns and tiles are laid out from the bitmap's top left
 * corner, not from the run's start, so neighbouring runs join without a seam.
 */
#include "platform/gdi/raster/span_painter.h"

#include <cstring>

#include "platform/system/rect.h"

namespace orvane {

SpanPainter::SpanPainter(const Surface& surface, const DrawState& state)
    : surface_(surface), mix_mode_(state.mix_mode) {
  const Brush& brush = state.brush;
  switch (brush.style) {
    case BS_SOLID:
      ink_ = Ink(brush.color, mix_mode_);
      break;
    case BS_HATCHED:
      repeating_ = &brush;
      ink_ = Ink(brush.color, mix_mode_);
      background_ = state.GapInk();
      break;
    case BS_PATTERN:
      repeating_ = &brush;
      ink_ = Ink(state.text_color, mix_mode_);
      background_ = Ink(state.background_color, mix_mode_);
      break;
    case BS_DIBPATTERN:
      // Without a tile `repeating_` stays null, as for `BS_NULL`, so `PaintTile` is never reached
      // without one.
      if (brush.tile) repeating_ = &brush;
      break;
    case BS_NULL:
      break;
  }
}

void SpanPainter::Paint(const RECT& rect) const {
  if (IsInvisible()) return;
  const RECT shown = IntersectRect(rect, clip());
  for (LONG y = shown.top; y < shown.bottom; ++y) {
    PaintVisible(y, shown.left, shown.right - shown.left);
  }
}

/// Takes one column of the pattern at a time, so that columns that paint nothing cost nothing.
void SpanPainter::PaintPattern(LONG y, LONG left, LONG count) const {
  constexpr LONG kPeriod = 8;
  const BYTE bits = repeating_->pattern[(y + surface_.origin().y) % kPeriod];
  const LONG first_column = left + surface_.origin().x;
  BYTE* const row = surface_.At(left, y);
  for (LONG start = 0; start < std::min(count, kPeriod); ++start) {
    // A set bit takes the background, a clear one the ink. The high bit is column 0: for column
    // 13, 13 % 8 is 5 and the mask is 0x04.
    const Ink ink = bits & 0x80 >> (first_column + start) % kPeriod ? background_ : ink_;
    if (ink.IsInvisible()) continue;
    for (LONG x = start; x < count; x += kPeriod) ink.Apply(row + x * Surface::kStepRight);
  }
}

void SpanPainter::PaintTile(LONG y, LONG left, LONG count) const {
  const Bitmap& tile = *repeating_->tile;
  const LONG tile_y = (y + surface_.origin().y) % tile.height();
  BYTE* pixel = surface_.At(left, y);
  // Only the first run can start inside the tile. With a tile 10 wide, a first column of 27 and 20
  // pixels to paint, the runs are 3, 10 and 7.
  for (LONG tile_x = (left + surface_.origin().x) % tile.width(); count > 0; tile_x = 0) {
    const LONG run = std::min(count, tile.width() - tile_x);
    if (mix_mode_ == R2_COPYPEN) {
      std::memcpy(pixel, &tile.Row(tile_y)[tile_x * Surface::kStepRight],
                  run * Surface::kStepRight);
    } else {
      for (LONG x = 0; x < run; ++x) {
        Ink(tile.GetPixel(tile_x + x, tile_y), mix_mode_).Apply(pixel + x * Surface::kStepRight);
      }
    }
    pixel += run * Surface::kStepRight;
    count -= run;
  }
}

}  // namespace orvane
