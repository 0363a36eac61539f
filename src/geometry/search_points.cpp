#include "geometry/search_points.h"

#include <algorithm>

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

}  // namespace orvane
