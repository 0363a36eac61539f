/*
 * Pools the points of all parts into one list and tests each by itself, with an exact match for
 * points and a tolerance for segments.
 */
#include "geometry/search_points.h"

#include <algorithm>

#include "geometry/search_polygons.h"
#include "geometry/segment.h"

namespace orvane {

CSearchPoints::CSearchPoints(const IGeometry& geometry) : CSimpleSearchShape(geometry.Extent()) {
  geometry.ForEachPart([&](std::span<const DPoint> part) {
    points_.insert(points_.end(), part.begin(), part.end());
  });
}

bool CSearchPoints::IntersectsRect(const DRect& rect) const {
  return std::ranges::any_of(points_, [&](DPoint point) { return rect.ContainsPoint(point); });
}

bool CSearchPoints::IntersectsPoint(DPoint point) const {
  return std::ranges::find(points_, point) != points_.end();
}

bool CSearchPoints::IntersectsSegment(DPoint a, DPoint b) const {
  return std::ranges::any_of(
      points_, [&](DPoint point) { return PointSegmentDistance(point, a, b) < kOnLineTolerance; });
}

// The points are not connected, so a polygon may enclose another one than the first.
bool CSearchPoints::Meets(const IGeometry& geometry) const {
  // With points at (1,1) and (9,9), a polygon around only the second is found by the loop below.
  // The loop starts at the second point, so the list must not be empty.
  if (CSimpleSearchShape::Meets(geometry)) return true;
  return geometry.GetShapeType() == mcPolygonShape &&
         std::any_of(points_.begin() + 1, points_.end(),
                     [&](DPoint point) { return PolygonContainsPoint(geometry, point); });
}

}  // namespace orvane
