#include "geometry/search_polygons.h"

#include <algorithm>

namespace orvane {
namespace {

bool IsHole(std::span<const DPoint> ring, const IGeometry& polygon) {
  return polygon.GetPartCount() > 1 && RingOrientation(ring) == Orientation::kCounterClockwise;
}

bool AnyIntersects(std::span<const CSearchPolygon> rings, const IGeometry& geometry) {
  return std::ranges::any_of(
      rings, [&](const CSearchPolygon& ring) { return ring.IntersectsGeometry(geometry); });
}

bool AnyContains(std::span<const CSearchPolygon> rings, const IGeometry& geometry) {
  return std::ranges::any_of(
      rings, [&](const CSearchPolygon& ring) { return ring.ContainsGeometry(geometry); });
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
  return AnyIntersects(outer_rings_, geometry) && !AnyContains(holes_, geometry);
}

bool CSearchPolygons::Holds(const IGeometry& geometry) const {
  return AllPartsAlone(geometry, [&](const IGeometry& part) {
    return AnyContains(outer_rings_, part) && !AnyIntersects(holes_, part);
  });
}

bool PolygonContainsPoint(const IGeometry& polygon, DPoint point) {
  if (!polygon.Extent().ContainsPoint(point)) return false;
  bool in_outer_ring = false;
  const bool in_hole = polygon.AnyPart([&](std::span<const DPoint> ring) {
    if (PointInRing(ring, point) != RingSide::kInside) return false;
    if (IsHole(ring, polygon)) return true;
    in_outer_ring = true;
    return false;
  });
  return in_outer_ring && !in_hole;
}

}  // namespace orvane
