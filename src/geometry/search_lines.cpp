/*
 * Tests the lines of a query, with one `CSearchPolyline` for each part of the geometry. One line
 * is enough to meet a record, while for containment the parts of the record may lie in different
 * lines.
 */
#include "geometry/search_lines.h"

#include <algorithm>

#include "geometry/ring.h"
#include "geometry/segment.h"

namespace orvane {

CSearchPolyline::CSearchPolyline(std::span<const DPoint> line)
    : CSimpleSearchShape(DRect::Around(line)), line_(line.begin(), line.end()) {}

bool CSearchPolyline::IntersectsRect(const DRect& rect) const {
  const std::array ring = rect.ToRing();
  return GetExtent().Intersects(rect) && AnySegment(line_, [&](DPoint a, DPoint b) {
           // The segments go to `ShapesIntersect` one by one, since it would close the whole line
           // and test an edge that is not there.
           const std::array segment{a, b};
           return rect.Intersects(DRect::Around(segment)) && ShapesIntersect(ring, segment);
         });
}

bool CSearchPolyline::IntersectsPoint(DPoint point) const {
  // The extent is not asked first: a point within the tolerance may lie just outside it.
  return AnySegment(line_, [&](DPoint a, DPoint b) {
    return PointSegmentDistance(point, a, b) < kOnLineTolerance;
  });
}

bool CSearchPolyline::IntersectsSegment(DPoint a, DPoint b) const {
  return GetExtent().Intersects(DRect::Around(std::array{a, b})) &&
         PolylineIntersectsSegments(a, b, line_, false);
}

bool CSearchPolyline::ContainsSegment(DPoint a, DPoint b) const {
  // Both ends must match in order: a line from (0,0) to (4,0) contains neither (4,0) to (0,0) nor
  // (1,0) to (2,0).
  return a != b && AnySegment(line_, [&](DPoint c, DPoint d) { return a == c && b == d; });
}

CSearchLines::CSearchLines(const IGeometry& geometry) : CSearchShape(geometry.Extent()) {
  lines_.reserve(geometry.GetPartCount());
  geometry.ForEachPart([&](std::span<const DPoint> line) { lines_.emplace_back(line); });
}

bool CSearchLines::Meets(const IGeometry& geometry) const {
  return std::ranges::any_of(
      lines_, [&](const CSearchPolyline& line) { return line.IntersectsGeometry(geometry); });
}

bool CSearchLines::Holds(const IGeometry& geometry) const {
  return AllPartsAlone(geometry, [&](const IGeometry& part) {
    return std::ranges::any_of(
        lines_, [&](const CSearchPolyline& line) { return line.ContainsGeometry(part); });
  });
}

}  // namespace orvane
