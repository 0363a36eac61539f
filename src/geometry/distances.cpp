/*
 * Finds the least distance from a point by visiting each part of a geometry and keeping the best
 * candidate so far. The shape type decides whether that means points, segments, or a containment
 * test followed by the rings' segments. The search for the nearest point uses segments whatever
 * the type.
 */
#include "geometry/distances.h"

#include "geometry/search_polygons.h"

namespace orvane {
namespace {

void KeepSmaller(double& smallest, double distance) {
  // The -1 of kNoDistance means that nothing is kept yet, so it needs its own test: no distance is
  // below it. A NaN fails the first comparison and is passed over.
  if (distance >= 0 && (smallest == kNoDistance || distance < smallest)) smallest = distance;
}

void ForEachSegment(const IGeometry& geometry, const auto& visit) {
  geometry.ForEachPart([&](std::span<const DPoint> line) {
    for (std::size_t i = 1; i < line.size(); ++i) visit(line[i - 1], line[i]);
  });
}

double PointToPointsDistance(DPoint point, const IGeometry& points) {
  double smallest = kNoDistance;
  points.ForEachPart([&](std::span<const DPoint> part) {
    for (const DPoint& other : part) KeepSmaller(smallest, Distance(point, other));
  });
  return smallest;
}

double PointToLinesDistance(DPoint point, const IGeometry& lines) {
  double smallest = kNoDistance;
  ForEachSegment(
      lines, [&](DPoint a, DPoint b) { KeepSmaller(smallest, PointSegmentDistance(point, a, b)); });
  return smallest;
}

double PointToPolygonDistance(DPoint point, const IGeometry& polygon) {
  // The searchable test must come first, so that the containment test only sees polygons that pass
  // it.
  if (!IsSearchable(polygon) || PolygonContainsPoint(polygon, point)) return 0;
  return PointToLinesDistance(point, polygon);
}

}  // namespace

double DistanceToShape(DPoint point, const IGeometry& geometry) {
  const ShapeType type = geometry.GetShapeType();
  if (IsPointType(type)) return PointToPointsDistance(point, geometry);
  if (type == mcLineShape) return PointToLinesDistance(point, geometry);
  return type == mcPolygonShape ? PointToPolygonDistance(point, geometry) : kNoDistance;
}

std::optional<NearestPoint> NearestPointOnGeometry(DPoint point, const IGeometry& geometry) {
  std::optional<NearestPoint> nearest;
  ForEachSegment(geometry, [&](DPoint a, DPoint b) {
    const NearestPoint candidate = NearestPointOnSegment(a, b, point);
    // A NaN kept as the first candidate would stay, since no later distance compares as less than
    // it.
    if (std::isnan(candidate.distance)) return;
    if (!nearest || candidate.distance < nearest->distance) nearest = candidate;
  });
  return nearest;
}

}  // namespace orvane
