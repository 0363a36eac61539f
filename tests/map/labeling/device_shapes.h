/*
 * Builds a CDeviceShape from lists of pixel points, for tests that need a shape with bounds
 * already set.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "geometry/device_shape.h"

namespace orvane::test {

using PixelParts = std::vector<std::vector<POINT>>;

/// A device shape of those parts, with their bounds.
inline CDeviceShape MakeDeviceShape(const PixelParts& parts) {
  CDeviceShape shape;
  for (const std::vector<POINT>& part : parts) shape.AddPart(part);
  // An empty range has no minimum, so a shape without points keeps the bounds it started with.
  if (const auto points = shape.GetPointData(); !points.empty()) {
    const auto [leftmost, rightmost] = std::ranges::minmax(points, {}, &POINT::x);
    const auto [highest, lowest] = std::ranges::minmax(points, {}, &POINT::y);
    shape.SetBounds({leftmost.x, highest.y, rightmost.x, lowest.y});
  }
  return shape;
}

}  // namespace orvane::test
