/*
 * Wraps an editable list of points as a script object. The inherited measuring members read the
 * same list through GetGeometry, so they see each edit at once.
 */
#pragma once

#include "geometry/measured_object.h"
#include "geometry/points_base.h"
#include "platform/com/contained.h"
#include "typelib/points.h"

namespace orvane {

class CPoints final : public CMeasuredObject<kPointsClass, IPoints, CSupportErrorInfo<IPoints>> {
 public:
  explicit CPoints(ShapeType type = mcPointShape, std::span<const DPoint> points = {})
      : list_(*this, type, points) {}

  // The narrower return type lets CPartsGeometry call InvalidateExtent on a part.
  CPointsBase& GetGeometry() override { return list_; }

  HRESULT get_Count(LONG* count) override { return Return(count, list_.points().size()); }
  HRESULT get_ShapeType(ShapeType* type) override { return Return(type, list_.GetShapeType()); }
  HRESULT put_ShapeType(ShapeType type) override;
  HRESULT get_Point(LONG index, IPoint** point) override;
  HRESULT putref_Point(LONG index, IPoint* point) override;
  HRESULT AddPoint(double x, double y) override;
  HRESULT RemovePoint(LONG index) override;
  HRESULT Clear() override;
  HRESULT Clone(IPoints** clone) override;

 private:
  // Handed out live, not as a snapshot: whoever holds its geometry sees later edits.
  Contained<CPointsBase> list_;
};

}  // namespace orvane
