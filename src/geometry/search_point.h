#pragma once

#include "geometry/search_polygons.h"

namespace orvane {

/// The point of a point-in-polygon search. It intersects the polygons that contain it, and
/// nothing else.
class CSearchPoint final : public CSearchShape {
 public:
  explicit CSearchPoint(DPoint point) : CSearchShape(DRect::Around({&point, 1})), point_(point) {}

 private:
  bool Meets(const IGeometry& geometry) const override {
    return geometry.GetShapeType() == mcPolygonShape && PolygonContainsPoint(geometry, point_);
  }
  bool Holds(const IGeometry&) const override { return false; }

  DPoint point_;
};

}  // namespace orvane
