/*
 * Judges a polygon ring by ring and then counts. `CSearchPolygon` answers for one ring through the
 * functions of `ring.h`. `CSearchPolygons` sorts the rings into outer rings and holes once, when
 * it is built, and accepts what more outer rings match than holes. `PolygonContainsPoint` keeps a
 * similar count straight from a geometry, without building search shapes.
 */
#include "geometry/search_polygons.h"

#include <algorithm>

namespace orvane {
namespace {

bool IsHole(std::span<const DPoint> ring, const IGeometry& polygon) {
  // A lone ring is an outer ring whichever way it runs, and a degenerate ring is not a hole
  // either.
  return polygon.GetPartCount() > 1 && RingOrientation(ring) == Orientation::kCounterClockwise;
}

using Rings = std::span<const CSearchPolygon>;

std::ptrdiff_t CountMatches(Rings rings, const IGeometry& geometry, SearchMethod method) {
  return std::ranges::count_if(
      rings, [&](const CSearchPolygon& ring) { return ring.Matches(geometry, method); });
}

/// Whether more outer rings match by `outer_method` than holes do by `hole_method`.
bool OutnumbersHoles(Rings outer_rings, SearchMethod outer_method, Rings holes,
                     SearchMethod hole_method, const IGeometry& geometry) {
  std::ptrdiff_t matched = 0, overruled = 0;
  for (const CSearchPolygon& ring : outer_rings) {
    if (!ring.Matches(geometry, outer_method)) continue;
    // Holes are counted once, and only after an outer ring has matched. For a point on an island
    // in a hole, 1 > 1 fails at the first outer ring and 2 > 1 succeeds at the second.
    if (++matched == 1) overruled = CountMatches(holes, geometry, hole_method);
    if (matched > overruled) return true;
  }
  return false;
}

}  // namespace

CSearchPolygon::CSearchPolygon(std::span<const DPoint> ring)
    : CSimpleSearchShape(DRect::Around(ring)), ring_(ring.begin(), ring.end()) {}

bool CSearchPolygon::IntersectsRect(const DRect& rect) const {
  return GetExtent().Intersects(rect) && ShapesIntersect(ring_, rect.ToRing());
}

bool CSearchPolygon::IntersectsSegment(DPoint a, DPoint b) const {
  const std::array segment{a, b};
  return GetExtent().Intersects(DRect::Around(segment)) && ShapesIntersect(ring_, segment);
}

bool CSearchPolygon::ContainsRect(const DRect& rect) const {
  return GetExtent().Contains(rect) && PolylineInsidePolygon(ring_, rect.ToRing());
}

bool CSearchPolygon::ContainsSegment(DPoint a, DPoint b) const {
  return PolylineInsidePolygon(ring_, std::array{a, b});
}

// The extent of a single point would count as contained on the ring, so points skip that test.

bool CSearchPolygon::Meets(const IGeometry& geometry) const {
  return IsPointType(geometry.GetShapeType()) ? MeetsAnyPoint(geometry)
                                              : CSimpleSearchShape::Meets(geometry);
}

bool CSearchPolygon::Holds(const IGeometry& geometry) const {
  return IsPointType(geometry.GetShapeType()) ? HoldsAllPoints(geometry)
                                              : CSimpleSearchShape::Holds(geometry);
}

RingSide CSearchPolygon::Side(DPoint point) const {
  return GetExtent().ContainsPoint(point) ? PointInRing(ring_, point) : RingSide::kOutside;
}

CSearchPolygons::CSearchPolygons(const IGeometry& geometry) : CSearchShape(geometry.Extent()) {
  geometry.ForEachPart([&](std::span<const DPoint> ring) {
    (IsHole(ring, geometry) ? holes_ : outer_rings_).emplace_back(ring);
  });
}

bool CSearchPolygons::Meets(const IGeometry& geometry) const {
  // A hole overrules only what lies wholly inside it: a line that runs from the hole into the
  // solid area still meets the polygon.
  return OutnumbersHoles(outer_rings_, mcIntersect, holes_, mcInside, geometry);
}

bool CSearchPolygons::Holds(const IGeometry& geometry) const {
  return AllPartsAlone(geometry, [&](const IGeometry& part) {
    // The methods swap places here: a part that so much as touches a hole is overruled, so one
    // outer ring around it gives 1 > 1 and fails.
    return OutnumbersHoles(outer_rings_, mcInside, holes_, mcIntersect, part);
  });
}

bool PolygonContainsPoint(const IGeometry& polygon, DPoint point) {
  if (!polygon.Extent().ContainsPoint(point)) return false;
  int depth = 0;
  polygon.ForEachPart([&](std::span<const DPoint> ring) {
    const RingSide side = PointInRing(ring, point);
    if (side == RingSide::kOutside) return;
    // The edge of a hole counts as the hole, and the edge of an outer ring adds nothing. A point
    // inside the outer ring and on a hole's edge gets 1 - 1 = 0, so it is not contained.
    depth += IsHole(ring, polygon) ? -1 : side == RingSide::kInside;
  });
  return depth > 0;
}

}  // namespace orvane
