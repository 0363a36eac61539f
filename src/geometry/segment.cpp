#include "geometry/segment.h"

#include <algorithm>

#include "geometry/geodesic.h"

namespace orvane {
namespace {

/// Whether the range between a and b overlaps that between c and d.
bool RangesOverlap(double a, double b, double c, double d) {
  return std::min(a, b) <= std::max(c, d) && std::min(c, d) <= std::max(a, b);
}

/// Whether the segment from c to d reaches the endless line through a and b.
bool ReachesLine(DPoint a, DPoint b, DPoint c, DPoint d) {
  const double side_c = Cross(a, b, c), side_d = Cross(a, b, d);
  return (side_c <= 0 && side_d >= 0) || (side_c >= 0 && side_d <= 0);
}

/// Where the foot of the perpendicular from p lies: 0 at a, 1 at b.
double FootShare(DPoint a, DPoint b, DPoint p) {
  const double squared_length = Dot(a, b, b);
  return squared_length > 0 ? Dot(a, b, p) / squared_length : 0;
}

}  // namespace

double PointSegmentDistance(DPoint p, DPoint a, DPoint b) {
  const double share = FootShare(a, b, p);
  if (share > 0 && share < 1) return std::abs(Cross(a, b, p)) / Distance(a, b);
  return Distance(p, share >= 1 ? b : a);
}

NearestPoint NearestPointOnSegment(DPoint a, DPoint b, DPoint p) {
  const double share = FootShare(a, b, p);
  const DPoint point = share >= 1 ? b : share > 0 ? Interpolate(a, b, share) : a;
  return {point, Distance(p, point)};
}

double TurnAngle(DPoint p0, DPoint p1, DPoint p2) {
  return std::atan2(Cross(p1, p0, p2), Dot(p1, p0, p2)) * kDegreesPerRadian;
}

bool SegmentsMeet(DPoint a, DPoint b, DPoint c, DPoint d) {
  return RangesOverlap(a.x, b.x, c.x, d.x) && RangesOverlap(a.y, b.y, c.y, d.y) &&
         ReachesLine(a, b, c, d) && ReachesLine(c, d, a, b);
}

bool PolylineIntersectsSegments(DPoint a, DPoint b, std::span<const DPoint> line, bool closed) {
  const auto meets = [&](DPoint c, DPoint d) { return SegmentsMeet(a, b, c, d); };
  return AnySegment(line, meets) || (closed && !line.empty() && meets(line.back(), line.front()));
}

}  // namespace orvane
