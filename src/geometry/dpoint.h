#pragma once

#include <cmath>

namespace orvane {

/// A point in map units, y growing upwards.
struct DPoint {
  double x = 0, y = 0;
  friend constexpr bool operator==(DPoint, DPoint) = default;
};

inline bool IsFinite(DPoint point) { return std::isfinite(point.x) && std::isfinite(point.y); }

}  // namespace orvane
