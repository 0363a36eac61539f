#pragma once

#include <vector>

#include "geometry/geometry.h"
#include "server/ref_counted.h"

namespace orvane {

/// A geometry that owns its points and is built point by point.
class CPointSetGeometry final : public CRefCounted<IGeometry> {
 public:
  explicit CPointSetGeometry(ShapeType type) : type_(type) {}

  /// A copy of any geometry.
  explicit CPointSetGeometry(const IGeometry& source);

  /// Leaves no parts, and keeps the storage.
  void Reset(ShapeType type);

  /// Begins a part, with these points or none.
  void AddPart(std::span<const DPoint> points = {});

  /// Appends to the last part.
  void AddPoint(DPoint point);

  /// The points of a part that exists. Whoever moves them sets the extent.
  std::span<DPoint> MutablePart(UINT part) {
    return {points_.data() + starts_[part], points_.data() + EndOfPart(part)};
  }

  ShapeType GetShapeType() const override { return type_; }
  BOOL GetExtent(DRect* extent) const override;
  UINT GetPartCount() const override { return static_cast<UINT>(starts_.size()); }
  BOOL GetPartPointCount(UINT part, UINT* count) const override;
  BOOL GetPointCount(UINT* count) const override;
  const DPoint* GetPartPoints(UINT part) const override;
  void SetExtent(const DRect* extent) override { extent_ = *extent; }

 private:
  UINT EndOfPart(UINT part) const;

  ShapeType type_;
  DRect extent_;
  std::vector<DPoint> points_;
  std::vector<UINT> starts_;
};

}  // namespace orvane
