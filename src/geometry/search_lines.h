#pragma once

#include <vector>

#include "geometry/simple_search_shape.h"

namespace orvane {

/// One line. It contains the points on it, and its own segments in their own direction.
class CSearchPolyline final : public CSimpleSearchShape {
 public:
  /// The line has points.
  explicit CSearchPolyline(std::span<const DPoint> line);

  bool IntersectsRect(const DRect& rect) const override;
  bool IntersectsPoint(DPoint point) const override;
  bool IntersectsSegment(DPoint a, DPoint b) const override;
  bool ContainsRect(const DRect&) const override { return false; }
  bool ContainsPoint(DPoint point) const override { return IntersectsPoint(point); }
  bool ContainsSegment(DPoint a, DPoint b) const override;

 private:
  DPoint GetRefPoint() const override { return line_.front(); }

  std::vector<DPoint> line_;
};

/// The parts of a line geometry. It contains a geometry whose every part lies in one of them.
class CSearchLines final : public CSearchShape {
 public:
  /// Every part has points.
  explicit CSearchLines(const IGeometry& geometry);

 private:
  bool Meets(const IGeometry& geometry) const override;
  bool Holds(const IGeometry& geometry) const override;

  std::vector<CSearchPolyline> lines_;
};

}  // namespace orvane
