/*
 * Answers from the extent that the base class keeps, and needs the ring tests only for a segment
 * with both ends outside.
 */
#pragma once

#include "geometry/ring.h"
#include "geometry/simple_search_shape.h"

namespace orvane {

/// A rectangle, whose border is both intersected and contained.
class CSearchRect final : public CSimpleSearchShape {
 public:
  explicit CSearchRect(const DRect& rect) : CSimpleSearchShape(rect) {}

  bool IntersectsRect(const DRect& rect) const override { return GetExtent().Intersects(rect); }
  bool IntersectsPoint(DPoint point) const override { return ContainsPoint(point); }
  bool IntersectsSegment(DPoint a, DPoint b) const override {
    // Both ends may be outside and the segment still cross: with sides at 0 and 4, (-1,2) to (5,2)
    // does.
    return ContainsPoint(a) || ContainsPoint(b) ||
           ShapesIntersect(GetExtent().ToRing(), std::array{a, b});
  }
  bool ContainsRect(const DRect& rect) const override { return GetExtent().Contains(rect); }
  bool ContainsPoint(DPoint point) const override { return GetExtent().ContainsPoint(point); }
  bool ContainsSegment(DPoint a, DPoint b) const override {
    // A rectangle is convex, so its ends decide for the whole segment.
    return ContainsPoint(a) && ContainsPoint(b);
  }

 private:
  DPoint GetRefPoint() const override { return {GetExtent().left, GetExtent().top}; }
};

}  // namespace orvane
