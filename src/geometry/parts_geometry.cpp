/*
 * Shows several point lists as the parts of one geometry. Each call asks the lists afresh, so
 * their edits show at once.
 */
#include "geometry/parts_geometry.h"

namespace orvane {

BOOL CPartsGeometry::GetExtent(DRect* extent) const {
  extent->SetEmpty();
  for (const auto& part : parts) extent->Union(part->GetGeometry().Extent());
  return TRUE;
}

BOOL CPartsGeometry::GetPartPointCount(UINT part, UINT* count) const {
  return part < parts.size() && parts[part]->GetGeometry().GetPointCount(count);
}

BOOL CPartsGeometry::GetPointCount(UINT* count) const {
  *count = 0;
  for (const auto& part : parts) *count += part->GetGeometry().PointCount();
  return TRUE;
}

const DPoint* CPartsGeometry::GetPartPoints(UINT part) const {
  // The index is 0 because each held list has one part of its own, whatever its place here.
  return part < parts.size() ? parts[part]->GetGeometry().GetPartPoints(0) : nullptr;
}

void CPartsGeometry::SetExtent(const DRect*) {
  for (const auto& part : parts) part->GetGeometry().InvalidateExtent();
}

}  // namespace orvane
