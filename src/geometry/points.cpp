/*
 * Passes script calls on to the contained list. The list ignores an index out of range, so only
 * reading a point reports one.
 */
#include "geometry/points.h"

#include "server/interface_array.h"

namespace orvane {

HRESULT CPoints::put_ShapeType(ShapeType type) {
  list_.SetShapeType(type);
  return S_OK;
}

HRESULT CPoints::get_Point(LONG index, IPoint** point) {
  if (!point) return E_POINTER;
  if (!IsValidIndex(index, list_.points())) return E_INVALIDARG;
  // This is a new object with a copy; changing it leaves the list alone until putref_Point stores
  // it.
  return ReturnNew<CPoint>(point, list_.points()[index]);
}

HRESULT CPoints::putref_Point(LONG index, IPoint* point) {
  if (!point) return E_POINTER;
  list_.SetPoint(index, ReadPoint(*point));
  return S_OK;
}

HRESULT CPoints::AddPoint(double x, double y) {
  // Growing the list can throw, and no exception may cross a COM call.
  return Guard(E_OUTOFMEMORY, [&] { list_.AddPoint({x, y}); });
}

HRESULT CPoints::RemovePoint(LONG index) {
  list_.RemovePoint(index);
  return S_OK;
}

HRESULT CPoints::Clear() {
  list_.Clear();
  return S_OK;
}

HRESULT CPoints::Clone(IPoints** clone) {
  return ReturnNew<CPoints>(clone, list_.GetShapeType(), list_.points());
}

}  // namespace orvane
