#pragma once

#include <algorithm>
#include <span>

#include "geometry/drect.h"

namespace orvane {

/// A box as shapefiles store it. All zero is empty, so growing one forgets a first point at (0, 0):
/// to cover points exactly, grow a `DRect` and convert it.
struct BoundingBox {
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;

  friend constexpr bool operator==(const BoundingBox&, const BoundingBox&) = default;

  constexpr bool IsEmpty() const { return *this == BoundingBox{}; }
  constexpr void Clear() { *this = {}; }
  constexpr void AddPoint(double x, double y) { Union({x, y, x, y}); }

  constexpr void AddPoints(std::span<const DPoint> points) {
    for (const DPoint& point : points) AddPoint(point.x, point.y);
  }

  constexpr void Union(const BoundingBox& other) {
    *this = IsEmpty() ? other
                      : BoundingBox{std::min(xmin, other.xmin), std::min(ymin, other.ymin),
                                    std::max(xmax, other.xmax), std::max(ymax, other.ymax)};
  }
};

constexpr DRect BoundingBoxToDRect(const BoundingBox& box) {
  return {box.xmin, box.ymax, box.xmax, box.ymin};
}

constexpr BoundingBox DRectToBoundingBox(const DRect& rect) {
  return {rect.left, rect.bottom, rect.right, rect.top};
}

}  // namespace orvane
