#pragma once

#include <vector>

#include "geometry/simple_search_shape.h"

namespace orvane {

/// The points of all parts of a point or multipoint geometry. They contain only themselves.
class CSearchPoints final : public CSimpleSearchShape {
 public:
  /// The geometry has points.
  explicit CSearchPoints(const IGeometry& geometry);

  bool IntersectsRect(const DRect& rect) const override;
  bool IntersectsPoint(DPoint point) const override;
  bool IntersectsSegment(DPoint a, DPoint b) const override;
  bool ContainsRect(const DRect&) const override { return false; }
  bool ContainsPoint(DPoint point) const override { return IntersectsPoint(point); }
  bool ContainsSegment(DPoint, DPoint) const override { return false; }

 private:
  DPoint GetRefPoint() const override { return points_.front(); }
  bool Meets(const IGeometry& geometry) const override;

  std::vector<DPoint> points_;
};

}  // namespace orvane
