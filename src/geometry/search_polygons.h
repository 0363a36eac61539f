#pragma once

#include <vector>

#include "geometry/ring.h"
#include "geometry/simple_search_shape.h"

namespace orvane {

/// The area within one ring. A point on the ring is intersected but not contained; a line or a
/// rectangle is contained when none of its vertices is outside.
class CSearchPolygon final : public CSimpleSearchShape {
 public:
  /// The ring has points, and may be open.
  explicit CSearchPolygon(std::span<const DPoint> ring);

  bool IntersectsRect(const DRect& rect) const override;
  bool IntersectsPoint(DPoint point) const override { return Side(point) != RingSide::kOutside; }
  bool IntersectsSegment(DPoint a, DPoint b) const override;
  bool ContainsRect(const DRect& rect) const override;
  bool ContainsPoint(DPoint point) const override { return Side(point) == RingSide::kInside; }
  bool ContainsSegment(DPoint a, DPoint b) const override;

 private:
  DPoint GetRefPoint() const override { return ring_.front(); }
  bool Meets(const IGeometry& geometry) const override;
  bool Holds(const IGeometry& geometry) const override;
  RingSide Side(DPoint point) const;

  std::vector<DPoint> ring_;
};

/// The rings of a polygon geometry. Of several rings, those that run counter-clockwise are holes,
/// and each overrules one outer ring: an island in a hole belongs to the polygon again.
class CSearchPolygons final : public CSearchShape {
 public:
  /// Every ring has points.
  explicit CSearchPolygons(const IGeometry& geometry);

 private:
  bool Meets(const IGeometry& geometry) const override;
  bool Holds(const IGeometry& geometry) const override;

  std::vector<CSearchPolygon> outer_rings_;
  std::vector<CSearchPolygon> holes_;
};

/// Whether a point is inside a polygon: not in a hole, and on none of its rings.
/// It reads the polygon in place, for a caller who has one point and many polygons.
bool PolygonContainsPoint(const IGeometry& polygon, DPoint point);

}  // namespace orvane
