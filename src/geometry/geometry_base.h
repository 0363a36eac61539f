#pragma once

#include "geometry/geometry.h"

namespace orvane {

/// A geometry of one part over borrowed points. It lives on the stack or inside its owner, so on
/// its own it counts no references.
class CGeometryBase : public IGeometry {
 public:
  void SetPoints(std::span<const DPoint> points, ShapeType type) {
    points_ = points;
    extent_ = DRect::Around(points);
    type_ = type;
  }

  HRESULT QueryInterface(const IID&, void**) override { return E_ABORT; }
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }

  ShapeType GetShapeType() const override { return type_; }
  BOOL GetExtent(DRect* extent) const override {
    *extent = extent_;
    return TRUE;
  }
  UINT GetPartCount() const override { return 1; }
  BOOL GetPartPointCount(UINT, UINT* count) const override { return GetPointCount(count); }
  BOOL GetPointCount(UINT* count) const override {
    *count = static_cast<UINT>(points_.size());
    return TRUE;
  }
  const DPoint* GetPartPoints(UINT) const override { return points_.data(); }
  void SetExtent(const DRect* extent) override { extent_ = *extent; }

 private:
  std::span<const DPoint> points_;
  DRect extent_;
  ShapeType type_ = mcPointShape;
};

}  // namespace orvane
