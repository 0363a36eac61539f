#pragma once

#include "geometry/search_shape.h"

namespace orvane {

/// A search shape in one piece. It knows how it lies to a rectangle, a point and a segment, and a
/// geometry is tested through those: first its extent, which settles most records, then its points
/// and segments one by one.
class CSimpleSearchShape : public CSearchShape {
 public:
  virtual bool IntersectsRect(const DRect& rect) const = 0;
  virtual bool IntersectsPoint(DPoint point) const = 0;
  virtual bool IntersectsSegment(DPoint a, DPoint b) const = 0;
  virtual bool ContainsRect(const DRect& rect) const = 0;
  virtual bool ContainsPoint(DPoint point) const = 0;
  virtual bool ContainsSegment(DPoint a, DPoint b) const = 0;

 protected:
  using CSearchShape::CSearchShape;

  /// How near a point must be to a line to lie on it, in map units.
  static constexpr double kOnLineTolerance = 1e-6;

  /// One point of the shape. A polygon that does not touch the shape encloses it if it encloses
  /// this.
  virtual DPoint GetRefPoint() const = 0;

  bool Meets(const IGeometry& geometry) const override;
  bool Holds(const IGeometry& geometry) const override;

  bool MeetsAnyPoint(const IGeometry& geometry) const;
  bool HoldsAllPoints(const IGeometry& geometry) const;

 private:
  bool MeetsAnySegment(std::span<const DPoint> line) const;
  bool MeetsAnyVertex(std::span<const DPoint> ring) const;
  bool MeetsPolygon(const IGeometry& polygon) const;
};

}  // namespace orvane
