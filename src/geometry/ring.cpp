#include "geometry/ring.h"

#include <algorithm>
#include <optional>

#include "geometry/drect.h"
#include "geometry/segment.h"

namespace orvane {
namespace {

/// What an edge adds to the winding number of a point, counted on the ray from the point towards
/// smaller x; nothing when the point is on the edge. An end on the ray's line counts as below it,
/// so a ring that passes through a vertex there counts once, and one that turns back not at all.
std::optional<int> Winding(DPoint start, DPoint end, DPoint point) {
  if (start.y == end.y) {
    const bool on_edge = std::min(start.x, end.x) <= point.x && point.x <= std::max(start.x, end.x);
    return on_edge ? std::nullopt : std::optional(0);
  }
  const double x = end.y == point.y
                       ? end.x
                       : start.x + (point.y - start.y) / (end.y - start.y) * (end.x - start.x);
  if (x == point.x) return std::nullopt;
  return x < point.x ? (end.y > point.y) - (start.y > point.y) : 0;
}

bool IsInside(std::span<const DPoint> ring, DPoint point) {
  return PointInRing(ring, point) == RingSide::kInside;
}

bool ExtentsIntersect(std::span<const DPoint> a, std::span<const DPoint> b) {
  return DRect::Around(a).Intersects(DRect::Around(b));
}

bool PolylineIntersects(std::span<const DPoint> a, std::span<const DPoint> b) {
  if (a.size() > b.size()) std::swap(a, b);  // The inner loop is the tight one.
  const auto meets = [&](DPoint start, DPoint end) {
    return PolylineIntersectsSegments(start, end, b, true);
  };
  return AnySegment(a, meets) || (a.size() > 2 && meets(a.back(), a.front()));
}

/// The first point from `index` on, in steps of `step` around the ring, that differs from it.
DPoint Neighbour(std::span<const DPoint> ring, std::size_t index, std::size_t step) {
  std::size_t other = (index + step) % ring.size();
  while (other != index && ring[other] == ring[index]) other = (other + step) % ring.size();
  return ring[other];
}

}  // namespace

RingSide PointInRing(std::span<const DPoint> ring, DPoint point) {
  if (ring.size() < 2) {
    return !ring.empty() && ring[0] == point ? RingSide::kInside : RingSide::kOutside;
  }
  int winding_number = 0;
  DPoint start = ring.back();
  for (const DPoint& end : ring) {
    if (std::min(start.y, end.y) <= point.y && point.y <= std::max(start.y, end.y)) {
      const std::optional<int> winding = Winding(start, end, point);
      if (!winding) return RingSide::kBoundary;
      winding_number += *winding;
    }
    start = end;
  }
  return winding_number != 0 ? RingSide::kInside : RingSide::kOutside;
}

bool ShapesIntersect(std::span<const DPoint> a, std::span<const DPoint> b) {
  if (a.empty() || b.empty()) return false;
  if (a.size() == 1) return IsInside(b, a[0]);
  if (b.size() == 1) return IsInside(a, b[0]);
  return ExtentsIntersect(a, b) &&
         (PolylineIntersects(a, b) || IsInside(a, b[0]) || IsInside(b, a[0]));
}

bool PolylineInsidePolygon(std::span<const DPoint> ring, std::span<const DPoint> line) {
  return !line.empty() && std::ranges::none_of(line, [&](DPoint point) {
    return PointInRing(ring, point) == RingSide::kOutside;
  });
}

Orientation RingOrientation(std::span<const DPoint> ring) {
  if (ring.empty()) return Orientation::kDegenerate;
  // The lowest point, and of those the rightmost, is a convex corner: the ring turns as it does.
  const auto lowest = std::ranges::min_element(
      ring, [](DPoint a, DPoint b) { return a.y < b.y || (a.y == b.y && a.x > b.x); });
  const std::size_t index = lowest - ring.begin();
  const double turn =
      Cross(*lowest, Neighbour(ring, index, 1), Neighbour(ring, index, ring.size() - 1));
  if (turn > 0) return Orientation::kCounterClockwise;
  return turn < 0 ? Orientation::kClockwise : Orientation::kDegenerate;
}

}  // namespace orvane
