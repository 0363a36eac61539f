/*
 * Measures from a point to other shapes, and lends the point out as a one-point geometry.
 */
#include "geometry/point.h"

#include "geometry/distances.h"

namespace orvane {

HRESULT CPoint::DistanceTo(IDispatch* shape, double* distance) {
  const auto geometry = Query<IGeometry>(shape);
  return Return(distance, geometry ? DistanceToShape(point_, *geometry) : kNoDistance);
}

HRESULT CPoint::FindInterface(const IID& iid, void** object) {
  if (iid != IID_IGeometry) return CServerObject::FindInterface(iid, object);
  // The copy comes first: SetPoints borrows its address and measures the extent from it at once.
  viewed_point_ = point_;
  view_.SetPoints({&viewed_point_, 1}, mcPointShape);
  return HandOut<IGeometry>(&view_, object);
}

DPoint ReadPoint(IPoint& point) {
  DPoint value;
  point.get_X(&value.x);
  point.get_Y(&value.y);
  return value;
}

}  // namespace orvane
