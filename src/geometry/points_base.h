#pragma once

#include <vector>

#include "geometry/geometry.h"

namespace orvane {

/// A geometry of one part that owns its points and can be edited. Its extent is measured when it
/// is first asked for. It lives inside a `Points` object, which counts its references.
class CPointsBase : public IGeometry {
 public:
  /// A type that is not valid gives a point shape.
  CPointsBase(ShapeType type, std::span<const DPoint> points);

  std::span<const DPoint> points() const { return points_; }

  // These ignore a type that is not valid, and an index that names no point.
  void SetShapeType(ShapeType type);
  void SetPoint(LONG index, DPoint point);
  void RemovePoint(LONG index);

  void AddPoint(DPoint point);
  void Clear();

  /// Makes the extent be measured again.
  void InvalidateExtent() { extent_.SetEmpty(); }

  ShapeType GetShapeType() const override { return type_; }
  BOOL GetExtent(DRect* extent) const override;
  UINT GetPartCount() const override { return 1; }
  BOOL GetPartPointCount(UINT part, UINT* count) const override;
  BOOL GetPointCount(UINT* count) const override;
  const DPoint* GetPartPoints(UINT part) const override;
  void SetExtent(const DRect* extent) override { extent_ = *extent; }

 private:
  ShapeType type_ = mcPointShape;
  std::vector<DPoint> points_;
  mutable DRect extent_;  ///< Empty until it is measured.
};

}  // namespace orvane
