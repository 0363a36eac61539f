/*
 * Edits a list of points and keeps its extent until an edit may have made it wrong. An empty
 * extent stands for one not measured, and GetExtent then measures all the points.
 */
#include "geometry/points_base.h"

#include "server/interface_array.h"

namespace orvane {

CPointsBase::CPointsBase(ShapeType type, std::span<const DPoint> points)
    : points_(points.begin(), points.end()) {
  SetShapeType(type);
}

void CPointsBase::SetShapeType(ShapeType type) {
  if (IsValidShapeType(type)) type_ = type;
}

void CPointsBase::SetPoint(LONG index, DPoint point) {
  if (!IsValidIndex(index, points_)) return;
  points_[index] = point;
  // The old point may have been the one that reached a border, so the extent could shrink.
  InvalidateExtent();
}

void CPointsBase::RemovePoint(LONG index) {
  if (!IsValidIndex(index, points_)) return;
  points_.erase(points_.begin() + index);
  InvalidateExtent();
}

void CPointsBase::AddPoint(DPoint point) {
  points_.push_back(point);
  // An unmeasured extent must stay empty, or it could pass for measured while covering only the
  // new point.
  if (!extent_.IsEmpty()) extent_.AddPoint(point);
}

void CPointsBase::Clear() {
  points_.clear();
  InvalidateExtent();
}

BOOL CPointsBase::GetExtent(DRect* extent) const {
  if (extent_.IsEmpty()) extent_ = DRect::Around(points_);
  *extent = extent_;
  return TRUE;
}

BOOL CPointsBase::GetPartPointCount(UINT part, UINT* count) const {
  return part == 0 && GetPointCount(count);
}

BOOL CPointsBase::GetPointCount(UINT* count) const {
  *count = static_cast<UINT>(points_.size());
  return TRUE;
}

const DPoint* CPointsBase::GetPartPoints(UINT part) const {
  return part == 0 ? points_.data() : nullptr;
}

}  // namespace orvane
