#pragma once

namespace orvane {

/// A point in map units, y growing upwards.
struct DPoint {
  double x = 0, y = 0;
  friend constexpr bool operator==(DPoint, DPoint) = default;
};

}  // namespace orvane
