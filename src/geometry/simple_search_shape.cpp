/*
 * Decides whether a search shape touches a geometry or contains all of it, by means of the
 * predicates that a derived class supplies. Both tests ask about the extent first, and look at
 * points and segments only when the box is neither inside the shape nor apart from it.
 */
#include "geometry/simple_search_shape.h"

#include <algorithm>

#include "geometry/ring.h"
#include "geometry/segment.h"

namespace orvane {

bool CSimpleSearchShape::Meets(const IGeometry& geometry) const {
  const DRect extent = geometry.Extent();
  if (ContainsRect(extent)) return true;
  if (!IntersectsRect(extent)) return false;

  const ShapeType type = geometry.GetShapeType();
  if (IsPointType(type)) return MeetsAnyPoint(geometry);
  // A polygon needs its own test, because it can surround the shape without any of its segments
  // touching it.
  if (type == mcPolygonShape) return MeetsPolygon(geometry);
  return geometry.AnyPart([&](std::span<const DPoint> line) { return MeetsAnySegment(line); });
}

bool CSimpleSearchShape::Holds(const IGeometry& geometry) const {
  const DRect extent = geometry.Extent();
  if (ContainsRect(extent)) return true;
  if (!IntersectsRect(extent)) return false;

  if (IsPointType(geometry.GetShapeType())) return HoldsAllPoints(geometry);
  // Looks for a segment that is not contained, so a part without segments does not count against
  // the geometry.
  return !geometry.AnyPart([&](std::span<const DPoint> line) {
    return AnySegment(line, [&](DPoint a, DPoint b) { return !ContainsSegment(a, b); });
  });
}

bool CSimpleSearchShape::MeetsAnyPoint(const IGeometry& geometry) const {
  return geometry.AnyPart([&](std::span<const DPoint> points) { return MeetsAnyVertex(points); });
}

bool CSimpleSearchShape::HoldsAllPoints(const IGeometry& geometry) const {
  return !geometry.AnyPart([&](std::span<const DPoint> points) {
    return !std::ranges::all_of(points, [&](DPoint point) { return ContainsPoint(point); });
  });
}

bool CSimpleSearchShape::MeetsAnySegment(std::span<const DPoint> line) const {
  return AnySegment(line, [&](DPoint a, DPoint b) { return IntersectsSegment(a, b); });
}

// Neighbours give the same answer more often than not, so a long ring is sampled all around.
bool CSimpleSearchShape::MeetsAnyVertex(std::span<const DPoint> ring) const {
  constexpr std::size_t kSamplesPerRound = 8;
  // With 80 points the stride is 10: the first round tests 0, 10, up to 70, the next 1, 11, up to
  // 71, and so each point is tested once. Below 16 points the stride is 1 and the order plain.
  const std::size_t stride = std::max<std::size_t>(ring.size() / kSamplesPerRound, 1);
  for (std::size_t round = 0; round < stride; ++round) {
    for (std::size_t i = round; i < ring.size(); i += stride) {
      if (IntersectsPoint(ring[i])) return true;
    }
  }
  return false;
}

bool CSimpleSearchShape::MeetsPolygon(const IGeometry& polygon) const {
  const bool has_one_ring = polygon.GetPartCount() == 1;
  bool is_enclosed = false;
  const bool meets_a_ring = polygon.AnyPart([&](std::span<const DPoint> ring) {
    if (MeetsAnyVertex(ring)) return true;
    // Each ring around the reference point flips the answer, so a shape inside a hole, within two
    // rings, ends up not enclosed.
    if (PointInRing(ring, GetRefPoint()) != RingSide::kOutside) is_enclosed = !is_enclosed;
    // Enclosure by a sole ring settles the matter. With more rings a later one may be a hole, so
    // the segments still have to be tested.
    return (is_enclosed && has_one_ring) || MeetsAnySegment(ring);
  });
  return meets_a_ring || is_enclosed;
}

}  // namespace orvane
