#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/gdi/raster/draw_state.h"
#include "platform/gdi/raster/ink.h"
#include "platform/gdi/raster/surface.h"

namespace orvane {

/// Paints runs of pixels with a brush.
class SpanPainter {
 public:
  /// With the brush of `state`, which must outlive the painter.
  SpanPainter(const Surface& surface, const DrawState& state);

  SpanPainter(const Surface& surface, Ink ink) : surface_(surface), ink_(ink) {}

  const RECT& clip() const { return surface_.clip(); }
  bool IsInvisible() const { return !repeating_ && ink_.IsInvisible(); }

  /// Paints what is visible from `left` to before `right`, in a row that is.
  void Paint(LONG y, std::int64_t left, std::int64_t right) const {
    left = std::max<std::int64_t>(left, clip().left);
    right = std::min<std::int64_t>(right, clip().right);
    if (left < right) PaintVisible(y, static_cast<LONG>(left), static_cast<LONG>(right - left));
  }

  /// Paints `count` pixels that lie in the clip rectangle.
  void PaintVisible(LONG y, LONG left, LONG count) const {
    if (!repeating_) {
      ink_.Fill(surface_.At(left, y), count);
    } else if (repeating_->style == BS_DIBPATTERN) {
      PaintTile(y, left, count);
    } else {
      PaintPattern(y, left, count);
    }
  }

  void Paint(const RECT& rect) const;

 private:
  void PaintPattern(LONG y, LONG left, LONG count) const;
  void PaintTile(LONG y, LONG left, LONG count) const;

  Surface surface_;
  /// The brush, unless it is of one colour.
  const Brush* repeating_ = nullptr;
  Ink ink_;
  Ink background_;
  MixMode mix_mode_ = R2_COPYPEN;
};

}  // namespace orvane
