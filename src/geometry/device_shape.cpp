#include "geometry/device_shape.h"

#include <cstdint>

#include "platform/system/saturate.h"

namespace orvane {
namespace {

/// The mean of positions that carry signed weights.
struct WeightedSum {
  double x = 0, y = 0, weight = 0;

  void Add(double at_x, double at_y, double amount) {
    x += at_x * amount;
    y += at_y * amount;
    weight += amount;
  }

  /// The sums as they stand for a divisor of 0.
  POINT DividedBy(double divisor) const {
    if (divisor == 0) divisor = 1;
    return {Saturate(x / divisor), Saturate(y / divisor)};
  }
};

/// Each edge makes a triangle with the origin: three times its centre, by twice its area.
WeightedSum SumTriangles(std::span<const POINT> ring) {
  WeightedSum sum;
  for (std::size_t i = 1; i < ring.size(); ++i) {
    const std::int64_t x0 = ring[i - 1].x, y0 = ring[i - 1].y, x1 = ring[i].x, y1 = ring[i].y;
    sum.Add(x0 + x1, y0 + y1, y0 * x1 - x0 * y1);
  }
  return sum;
}

LONG Middle(std::int64_t a, std::int64_t b) { return static_cast<LONG>((a + b) / 2); }

}  // namespace

POINT CDeviceShape::GetCenter() const {
  return {Middle(bounds_.left, bounds_.right), Middle(bounds_.top, bounds_.bottom)};
}

POINT CDeviceShape::GetCentroid() const {
  WeightedSum rings;
  for (std::size_t part = 0; part < GetPartCount(); ++part) {
    const WeightedSum triangles = SumTriangles(GetPartPoints(part));
    const POINT centroid = triangles.DividedBy(3 * triangles.weight);
    rings.Add(centroid.x, centroid.y, triangles.weight / 2);
  }
  return rings.DividedBy(rings.weight);
}

}  // namespace orvane
