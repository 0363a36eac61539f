#include "geometry/measurements.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/segment.h"

namespace orvane {
namespace {

/// A sum in floating point with a bound on how far rounding can have moved it. Each operation
/// errs by at most the unit roundoff times its result, so adding those up as they happen bounds
/// the error of the sum actually computed (to first order, which is all that matters while the
/// count of terms is far below 2^53). The bound grows with the size of the terms, not of the sum:
/// a sum of large terms that is small beside them may be no more than noise.
class CRoundedSum {
 public:
  static constexpr double kUnitRoundoff = std::numeric_limits<double>::epsilon() / 2;

  double value() const { return value_; }
  double noise() const { return noise_; }

  /// Whether the sum cannot be told from 0.
  bool IsNoise() const { return std::abs(value_) <= noise_; }

  /// Adds a term that itself may be off by `term_noise`.
  void Add(double term, double term_noise) {
    value_ += term;
    noise_ += term_noise + kUnitRoundoff * std::abs(value_);
  }

 private:
  double value_ = 0;
  double noise_ = 0;
};

/// Twice a ring's signed area and its moments (the centroid times three times twice the area),
/// taken about an origin.
struct RingSums {
  CRoundedSum double_area;
  DPoint moment;

  /// About the origin. Nothing where the area is rounding noise: a ring without area, or one so
  /// thin beside its distance from the origin that its area is lost in the rounding of the
  /// products of its coordinates, and the centroid could fall anywhere.
  std::optional<DPoint> Centroid() const {
    if (double_area.IsNoise()) return std::nullopt;
    return DPoint{moment.x / (3 * double_area.value()), moment.y / (3 * double_area.value())};
  }
};

RingSums SumRing(std::span<const DPoint> ring, DPoint origin) {
  // A coordinate less the origin rounds once, and a product of two of them three times in all.
  constexpr double kProductRoundoff = 3 * CRoundedSum::kUnitRoundoff;
  RingSums sums;
  for (std::size_t i = 1; i < ring.size(); ++i) {
    const DPoint start{ring[i - 1].x - origin.x, ring[i - 1].y - origin.y};
    const DPoint end{ring[i].x - origin.x, ring[i].y - origin.y};
    const double forward = end.x * start.y, backward = start.x * end.y;
    const double weight = forward - backward;  // Twice the area of the edge's triangle with 0, 0.
    sums.moment.x += (start.x + end.x) * weight;
    sums.moment.y += (start.y + end.y) * weight;
    sums.double_area.Add(weight, kProductRoundoff * (std::abs(forward) + std::abs(backward)) +
                                     CRoundedSum::kUnitRoundoff * std::abs(weight));
  }
  return sums;
}

/// The point about which a ring's sums are taken. A closed ring gives the same sums about any
/// point, but about one of its own they round far less when it is small beside its distance from
/// (0, 0). An open ring's sums depend on the origin, so it keeps (0, 0).
DPoint OriginOf(std::span<const DPoint> ring) {
  return ring.size() > 1 && ring.front() == ring.back() ? ring.front() : DPoint{};
}

std::optional<DPoint> RingCentroid(std::span<const DPoint> ring) {
  if (ring.size() == 1) return ring[0];
  const DPoint origin = OriginOf(ring);
  const std::optional<DPoint> centroid = SumRing(ring, origin).Centroid();
  if (!centroid) return std::nullopt;
  return DPoint{origin.x + centroid->x, origin.y + centroid->y};
}

/// Each ring that has an area weighs by it, so holes subtract. A coordinate that is not finite
/// leaves no centroid.
std::optional<DPoint> PolygonCentroid(const IGeometry& polygon) {
  DPoint moment;
  CRoundedSum total_area;
  bool finite = true;
  polygon.ForEachPart([&](std::span<const DPoint> ring) {
    finite = finite && std::ranges::all_of(ring, [](DPoint point) { return IsFinite(point); });
    if (ring.size() < 3) return;
    const DPoint origin = OriginOf(ring);
    const RingSums sums = SumRing(ring, origin);
    const std::optional<DPoint> centroid = sums.Centroid();
    if (!centroid) return;
    const double area = sums.double_area.value() / 2;
    moment.x += (origin.x + centroid->x) * area;
    moment.y += (origin.y + centroid->y) * area;
    total_area.Add(area, sums.double_area.noise() / 2);
  });
  if (!finite || total_area.IsNoise()) return std::nullopt;
  return DPoint{moment.x / total_area.value(), moment.y / total_area.value()};
}

/// The point at a distance along a line that has points; its last when the line is shorter.
DPoint PointAlongLine(std::span<const DPoint> line, double distance) {
  for (std::size_t i = 1; i < line.size(); ++i) {
    const double length = Distance(line[i - 1], line[i]);
    if (distance < length) return Interpolate(line[i - 1], line[i], distance / length);
    distance -= length;
  }
  return line.back();
}

std::optional<DPoint> LineMidpoint(const IGeometry& lines) {
  const double half = GetShapeLength(lines) / 2;
  if (!std::isfinite(half)) return std::nullopt;
  double walked = 0;
  for (UINT part = 0; part < lines.GetPartCount(); ++part) {
    const std::span<const DPoint> line = lines.Part(part);
    const double length = PlanarPolylineLength(line);
    if (!line.empty() && walked + length >= half) return PointAlongLine(line, half - walked);
    walked += length;
  }
  return std::nullopt;
}

std::optional<DPoint> CentroidByType(const IGeometry& geometry) {
  const ShapeType type = geometry.GetShapeType();
  if (IsPointType(type)) return RingCentroid(geometry.Part(0));
  if (type == mcLineShape) return LineMidpoint(geometry);
  return type == mcPolygonShape ? PolygonCentroid(geometry) : std::nullopt;
}

double SumOverParts(const IGeometry& geometry, double (*measure)(std::span<const DPoint>)) {
  double sum = 0;
  geometry.ForEachPart([&](std::span<const DPoint> part) { sum += measure(part); });
  return sum;
}

}  // namespace

double PlanarPolylineLength(std::span<const DPoint> line) {
  double length = 0;
  for (std::size_t i = 1; i < line.size(); ++i) length += Distance(line[i - 1], line[i]);
  return length;
}

double GetShapeLength(const IGeometry& geometry) {
  return SumOverParts(geometry, PlanarPolylineLength);
}

double GetShapeLengthOrPerimeter(const IGeometry& geometry) {
  const ShapeType type = geometry.GetShapeType();
  return type == mcLineShape || type == mcPolygonShape ? GetShapeLength(geometry) : 0;
}

double RingSignedArea(std::span<const DPoint> ring) {
  return ring.size() < 3 ? 0 : SumRing(ring, {}).double_area.value() / 2;
}

double GetShapeArea(const IGeometry& geometry) {
  return geometry.GetShapeType() == mcPolygonShape ? SumOverParts(geometry, RingSignedArea) : 0;
}

std::optional<DPoint> GetShapeCentroid(const IGeometry& geometry) {
  const std::optional<DPoint> centroid = CentroidByType(geometry);
  return centroid && IsFinite(*centroid) ? centroid : std::nullopt;
}

}  // namespace orvane
