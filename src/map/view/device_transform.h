#pragma once

#include <cmath>

#include "geometry/drect.h"
#include "platform/system/saturate.h"

namespace orvane {

/// Turns coordinates into pixels: each is scaled, truncated towards zero and added to the origin.
/// The default one takes coordinates that are pixels already.
struct DeviceTransform {
  /// No pixel coordinate goes beyond this, which leaves room for sums and differences in 32 bits.
  static constexpr double kReach = 1 << 29;

  DPoint scale{1, 1};
  DPoint origin;  ///< Whole numbers, at a high zoom far beyond 32 bits.

  /// The pixel, not yet narrowed.
  DPoint Apply(DPoint point) const {
    return {std::trunc(point.x * scale.x) + origin.x, std::trunc(point.y * scale.y) + origin.y};
  }

  /// A coordinate beyond the reach stops there. NaN gives 0.
  POINT ToDevice(DPoint point) const {
    const DPoint pixel = Apply(point);
    return {Narrow(pixel.x), Narrow(pixel.y)};
  }

  RECT ToDevice(const DRect& rect) const {
    const POINT top_left = ToDevice(DPoint{rect.left, rect.top});
    const POINT bottom_right = ToDevice(DPoint{rect.right, rect.bottom});
    return {top_left.x, top_left.y, bottom_right.x, bottom_right.y};
  }

  static LONG Narrow(double pixel) { return Saturate(std::clamp(pixel, -kReach, kReach)); }
};

}  // namespace orvane
