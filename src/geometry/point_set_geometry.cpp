/*
 * Stores the points of all parts in one run, beside a list of the index at which each part starts.
 * A part ends where the next one starts, or at the end of the run, and the extent grows with each
 * addition.
 */
#include "geometry/point_set_geometry.h"

namespace orvane {

CPointSetGeometry::CPointSetGeometry(const IGeometry& source) : type_(source.GetShapeType()) {
  for (UINT part = 0; part < source.GetPartCount(); ++part) AddPart(source.Part(part));
}

void CPointSetGeometry::Reset(ShapeType type) {
  type_ = type;
  extent_.SetEmpty();
  points_.clear();
  starts_.clear();
}

void CPointSetGeometry::AddPart(std::span<const DPoint> points) {
  // Recorded before the points go in. Parts of 3 and then 2 points give starts 0 and 3, and the
  // last count is 5 - 3 = 2.
  starts_.push_back(static_cast<UINT>(points_.size()));
  points_.insert(points_.end(), points.begin(), points.end());
  extent_.Union(DRect::Around(points));
}

// Needs a part begun with AddPart, as only a start index makes a point belong to one.
void CPointSetGeometry::AddPoint(DPoint point) {
  points_.push_back(point);
  extent_.AddPoint(point);
}

BOOL CPointSetGeometry::GetExtent(DRect* extent) const {
  *extent = extent_;
  return TRUE;
}

BOOL CPointSetGeometry::GetPartPointCount(UINT part, UINT* count) const {
  if (part >= starts_.size()) return FALSE;
  *count = EndOfPart(part) - starts_[part];
  return TRUE;
}

BOOL CPointSetGeometry::GetPointCount(UINT* count) const {
  *count = static_cast<UINT>(points_.size());
  return TRUE;
}

const DPoint* CPointSetGeometry::GetPartPoints(UINT part) const {
  return part < starts_.size() ? points_.data() + starts_[part] : nullptr;
}

UINT CPointSetGeometry::EndOfPart(UINT part) const {
  return part + 1 < starts_.size() ? starts_[part + 1] : static_cast<UINT>(points_.size());
}

}  // namespace orvane
