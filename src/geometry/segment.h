#pragma once

#include <cmath>
#include <span>

#include "geometry/dpoint.h"

// Points and straight segments in the plane. Nothing here has a tolerance.

namespace orvane {

inline double Distance(DPoint a, DPoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

/// (a - origin) x (b - origin): positive when b lies to the left of the line from origin to a.
constexpr double Cross(DPoint origin, DPoint a, DPoint b) {
  return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

/// (a - origin) . (b - origin).
constexpr double Dot(DPoint origin, DPoint a, DPoint b) {
  return (a.x - origin.x) * (b.x - origin.x) + (a.y - origin.y) * (b.y - origin.y);
}

/// The point that lies a share of the way from a to b.
constexpr DPoint Interpolate(DPoint a, DPoint b, double share) {
  return {a.x + share * (b.x - a.x), a.y + share * (b.y - a.y)};
}

/// Whether `test(a, b)` holds for some segment of a line. No closing segment is added.
bool AnySegment(std::span<const DPoint> line, const auto& test) {
  for (std::size_t i = 1; i < line.size(); ++i) {
    if (test(line[i - 1], line[i])) return true;
  }
  return false;
}

double PointSegmentDistance(DPoint p, DPoint a, DPoint b);

struct NearestPoint {
  DPoint point;
  double distance;
};

/// The point of the segment from a to b that is nearest to p. An end is given exactly.
NearestPoint NearestPointOnSegment(DPoint a, DPoint b, DPoint p);

/// The angle at p1, in degrees, from the direction of p0 counter-clockwise to that of p2:
/// 180 or -180 for going straight on, 0 for turning back.
double TurnAngle(DPoint p0, DPoint p1, DPoint p2);

/// Whether the segments from a to b and from c to d have a point in common: they cross, touch or
/// overlap. Either may be a single point.
bool SegmentsMeet(DPoint a, DPoint b, DPoint c, DPoint d);

/// Whether the segment from a to b meets a line, to which `closed` adds the closing segment.
bool PolylineIntersectsSegments(DPoint a, DPoint b, std::span<const DPoint> line, bool closed);

}  // namespace orvane
