#include "geometry/measurements.h"

#include <cmath>

#include "geometry/segment.h"

namespace orvane {
namespace {

/// Twice the signed area of the triangle that an edge makes with the origin.
double DoubleArea(DPoint start, DPoint end) { return end.x * start.y - start.x * end.y; }

std::optional<DPoint> RingCentroid(std::span<const DPoint> ring) {
  if (ring.size() == 1) return ring[0];
  DPoint moment;
  double double_area = 0;
  for (std::size_t i = 1; i < ring.size(); ++i) {
    const double weight = DoubleArea(ring[i - 1], ring[i]);
    moment.x += (ring[i - 1].x + ring[i].x) * weight;
    moment.y += (ring[i - 1].y + ring[i].y) * weight;
    double_area += weight;
  }
  if (double_area == 0) return std::nullopt;
  return DPoint{moment.x / (3 * double_area), moment.y / (3 * double_area)};
}

std::optional<DPoint> PolygonCentroid(const IGeometry& polygon) {
  DPoint moment;
  double total_area = 0;
  polygon.ForEachPart([&](std::span<const DPoint> ring) {
    const double area = RingSignedArea(ring);
    const DPoint centroid = RingCentroid(ring).value_or(DPoint{});
    moment.x += centroid.x * area;
    moment.y += centroid.y * area;
    total_area += area;
  });
  if (total_area == 0) return std::nullopt;
  return DPoint{moment.x / total_area, moment.y / total_area};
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
  if (ring.size() < 3) return 0;
  double double_area = 0;
  for (std::size_t i = 1; i < ring.size(); ++i) double_area += DoubleArea(ring[i - 1], ring[i]);
  return double_area / 2;
}

double GetShapeArea(const IGeometry& geometry) {
  return geometry.GetShapeType() == mcPolygonShape ? SumOverParts(geometry, RingSignedArea) : 0;
}

std::optional<DPoint> GetShapeCentroid(const IGeometry& geometry) {
  const std::optional<DPoint> centroid = CentroidByType(geometry);
  return centroid && IsFinite(*centroid) ? centroid : std::nullopt;
}

}  // namespace orvane
