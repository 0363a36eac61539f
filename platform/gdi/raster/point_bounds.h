#pragma once

#include <algorithm>
#include <span>

#include "platform/system/types.h"

namespace orvane {

/// The least and the greatest coordinates of some points.
struct PointBounds {
  /// There must be at least one point.
  explicit PointBounds(std::span<const POINT> points) : min(points.front()), max(min) {
    for (const POINT point : points) {
      min = {std::min(min.x, point.x), std::min(min.y, point.y)};
      max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
  }

  bool IsWithin(const RECT& rect) const {
    return min.x >= rect.left && min.y >= rect.top && max.x < rect.right && max.y < rect.bottom;
  }

  bool Misses(const RECT& rect) const {
    return max.x < rect.left || max.y < rect.top || min.x >= rect.right || min.y >= rect.bottom;
  }

  POINT min, max;
};

}  // namespace orvane
