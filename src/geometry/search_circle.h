#pragma once

#include "geometry/simple_search_shape.h"

namespace orvane {

/// A disc, whose edge is intersected but not contained.
class CSearchCircle final : public CSimpleSearchShape {
 public:
  /// The sign of the radius is ignored.
  CSearchCircle(DPoint center, double radius);

  bool IntersectsRect(const DRect& rect) const override;
  bool IntersectsPoint(DPoint point) const override;
  bool IntersectsSegment(DPoint a, DPoint b) const override;
  bool ContainsRect(const DRect& rect) const override;
  bool ContainsPoint(DPoint point) const override;
  bool ContainsSegment(DPoint a, DPoint b) const override;

 private:
  DPoint GetRefPoint() const override { return center_; }

  DPoint center_;
  double radius_;
};

}  // namespace orvane
