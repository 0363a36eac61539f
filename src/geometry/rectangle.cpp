/*
 * Changes and queries a rectangle for scripts, and turns it into a polygon ring when its geometry
 * is asked for. Points and rectangles passed in are read into plain values before they are used.
 */
#include "geometry/rectangle.h"

#include "geometry/point.h"

namespace orvane {

HRESULT CRectangle::Scale(double factor) {
  rect_.ScaleAboutCenter(factor);
  return S_OK;
}

HRESULT CRectangle::get_Center(IPoint** center) {
  return ReturnNew<CPoint>(center, rect_.Center());
}

HRESULT CRectangle::IsPointIn(IPoint* point, VARIANT_BOOL* result) {
  return point ? Return(result, rect_.ContainsPoint(ReadPoint(*point))) : E_POINTER;
}

HRESULT CRectangle::Inflate(double cx, double cy) {
  rect_.Inflate(cx, cy);
  return S_OK;
}

HRESULT CRectangle::Union(IPoint* point) {
  if (!point) return E_POINTER;
  rect_.AddPoint(ReadPoint(*point));
  return S_OK;
}

HRESULT CRectangle::Offset(double cx, double cy) {
  rect_.Offset(cx, cy);
  return S_OK;
}

HRESULT CRectangle::UnionRectangle(IRectangle* rectangle) {
  if (!rectangle) return E_POINTER;
  rect_.Union(ReadRectangle(*rectangle));
  return S_OK;
}

HRESULT CRectangle::FindInterface(const IID& iid, void** object) {
  if (iid != IID_IGeometry) return CServerObject::FindInterface(iid, object);
  // There is one view for all callers, so this also updates a geometry handed out earlier.
  view_.Refresh();
  return HandOut<IGeometry>(&view_, object);
}

void CRectangle::View::Refresh() {
  // The ring is kept in the view because SetPoints only borrows it.
  ring_ = rect_.ToRing();
  SetPoints(ring_, mcPolygonShape);
}

void CRectangle::View::SetExtent(const DRect* extent) {
  CGeometryBase::SetExtent(extent);
  // Writes through the reference into the owner's rectangle; the ring follows at the next Refresh.
  rect_ = *extent;
}

DRect ReadRectangle(IRectangle& rectangle) {
  DRect value;
  rectangle.get_Top(&value.top);
  rectangle.get_Left(&value.left);
  rectangle.get_Bottom(&value.bottom);
  rectangle.get_Right(&value.right);
  return value;
}

}  // namespace orvane
