/*
 * Checks that a geometry can serve as a road, measures it, and finds and cuts out places along it.
 * `CRoadLine` joins the points of all parts into one array, and a position names a point together
 * with the segment of that array which holds it. The other methods rely on the check in the
 * constructor, which guarantees at least two points.
 */
#include "routing/road_line.h"

#include <algorithm>

#include "geometry/distances.h"
#include "geometry/measurements.h"
#include "geometry/point_set_geometry.h"
#include "geometry/units.h"
#include "server/exceptions.h"

namespace orvane {
namespace {

// Takes reverse iterators as well, which is how `NextTo` looks from the last end. When all points
// are equal it gives the first; the range must not be empty.
DPoint FirstOtherPoint(auto begin, auto end) {
  const auto other = std::find_if(begin, end, [&](DPoint point) { return point != *begin; });
  return other == end ? *begin : *other;
}

}  // namespace

std::optional<LineEndPoints> GetLineEndPoints(const IGeometry& geometry) {
  if (geometry.GetShapeType() != mcLineShape) return std::nullopt;
  std::optional<LineEndPoints> ends;
  const bool broken = geometry.AnyPart([&](std::span<const DPoint> part) {
    if (part.size() < 2 || !std::ranges::all_of(part, IsFinite)) return true;
    if (ends && ends->last != part.front()) return true;
    // Only the first part sets the beginning, and each part moves the end: parts A-B and B-C give
    // A and C.
    ends = {ends ? ends->first : part.front(), part.back()};
    return false;
  });
  // A geometry without parts leaves `ends` empty, so it gives nothing either.
  return broken ? std::nullopt : ends;
}

double LengthInMetres(const IGeometry& line, MeasureUnit map_unit) {
  if (map_unit != mcDegree) return ConvertUnits(GetShapeLength(line), map_unit, mcMeter);
  double metres = 0;
  line.ForEachPart([&](std::span<const DPoint> part) {
    for (std::size_t i = 1; i < part.size(); ++i) metres += GeodesicDistance(part[i - 1], part[i]);
  });
  return metres;
}

CRoadLine::CRoadLine(ComPtr<IGeometry> geometry) : geometry_(std::move(geometry)) {
  Require(GetLineEndPoints(*geometry_));
  geometry_->ForEachPart([&](std::span<const DPoint> part) {
    // The point where two parts meet is stored twice, as in A, B, B, C. The segment between the
    // two has no length, so distances are not affected.
    points_.insert(points_.end(), part.begin(), part.end());
  });
}

LinePosition CRoadLine::At(LineEnd end) const {
  if (end == LineEnd::kFirst) return {points_.front(), 0};
  // Segments are numbered by their first point, so the last of four points closes segment 2.
  return {points_.back(), points_.size() - 2};
}

DPoint CRoadLine::NextTo(LineEnd end) const {
  return end == LineEnd::kFirst ? FirstOtherPoint(points_.begin(), points_.end())
                                : FirstOtherPoint(points_.rbegin(), points_.rend());
}

LinePosition CRoadLine::Project(DPoint point) const {
  const DPoint nearest = Require(NearestPointOnGeometry(point, *geometry_))->point;
  const auto holder = std::ranges::adjacent_find(points_, [&](DPoint a, DPoint b) {
    // The segment is the first whose own nearest point equals the one found for the whole
    // geometry, compared exactly.
    return NearestPointOnSegment(a, b, point).point == nearest;
  });
  Require(holder != points_.end());
  return {nearest, static_cast<std::size_t>(holder - points_.begin())};
}

double CRoadLine::DistanceAlong(LineEnd from, const LinePosition& to) const {
  // For points at 0, 10, 20 and 30 on a straight line and a place at 14 in segment 1, `before`
  // ends at 10 and `after` starts at 20. That gives 10 + 4 = 14 from the first end and 10 + 6 = 16
  // from the last.
  const auto before = std::span(points_).first(to.segment + 1);
  const auto after = std::span(points_).subspan(to.segment + 1);
  return from == LineEnd::kFirst ? PlanarPolylineLength(before) + Distance(before.back(), to.point)
                                 : PlanarPolylineLength(after) + Distance(after.front(), to.point);
}

LineEnd CRoadLine::NearerEndAlongLine(const LinePosition& position) const {
  return DistanceAlong(LineEnd::kFirst, position) < DistanceAlong(LineEnd::kLast, position)
             ? LineEnd::kFirst
             : LineEnd::kLast;
}

CRoadLine CRoadLine::Stretch(const LinePosition& from, const LinePosition& to) const {
  const auto [low, high] = std::minmax(from.segment, to.segment);
  // The line's own points strictly between the two segments' starts: from segment 1 to segment 3
  // these are points 2 and 3. Within one segment there are none.
  std::vector<DPoint> points(points_.begin() + low + 1, points_.begin() + high + 1);
  if (from.segment > to.segment) std::ranges::reverse(points);
  // A place that lies on a point of the line would otherwise be in the stretch twice.
  if (points.empty() || points.front() != from.point) points.insert(points.begin(), from.point);
  // The test for a single point keeps two even when both places are the same, as the constructor
  // of `CRoadLine` refuses a part with fewer.
  if (points.size() == 1 || points.back() != to.point) points.push_back(to.point);

  const auto stretch = MakeRef<CPointSetGeometry>(mcLineShape);
  stretch->AddPart(points);
  return CRoadLine(stretch);
}

}  // namespace orvane
