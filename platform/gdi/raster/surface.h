#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/raster/ink.h"
#include "platform/system/rect.h"
#include "platform/system/types.h"

namespace orvane {

/// A bitmap's pixels as the caller's coordinates address them. The viewport origin is folded into
/// the addressing and the clip rectangle, so no point ever has to be moved.
class Surface {
 public:
  static constexpr std::ptrdiff_t kStepRight = Bitmap::kBytesPerPixel;

  /// `clip` is in the bitmap's own coordinates, and within its bounds.
  Surface(Bitmap& bitmap, POINT origin, const RECT& clip)
      : top_left_(bitmap.Row(0).data()),
        step_down_(-static_cast<std::ptrdiff_t>(bitmap.stride())),
        origin_(origin),
        clip_(OffsetRect(clip, -std::int64_t{origin.x}, -std::int64_t{origin.y})) {}

  POINT origin() const { return origin_; }
  const RECT& clip() const { return clip_; }
  std::ptrdiff_t step_down() const { return step_down_; }

  /// The pixel must lie in the clip rectangle.
  BYTE* At(std::int64_t x, std::int64_t y) const {
    return top_left_ + ((y + origin_.y) * step_down_ + (x + origin_.x) * kStepRight);
  }

  /// Paints what is visible of a row from `left` to before `right`.
  void FillSpan(std::int64_t y, std::int64_t left, std::int64_t right, Ink ink) const {
    left = std::max<std::int64_t>(left, clip_.left);
    right = std::min<std::int64_t>(right, clip_.right);
    if (left < right && y >= clip_.top && y < clip_.bottom) ink.Fill(At(left, y), right - left);
  }

  void FillRect(const RECT& rect, Ink ink) const {
    const RECT shown = IntersectRect(rect, clip_);
    for (LONG y = shown.top; y < shown.bottom; ++y) ink.Fill(At(shown.left, y), Width(shown));
  }

 private:
  BYTE* top_left_;
  std::ptrdiff_t step_down_;
  POINT origin_;
  RECT clip_;
};

}  // namespace orvane
