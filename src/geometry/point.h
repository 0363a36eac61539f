/*
 * Keeps one pair of coordinates for scripts. Property writes change the live point, while a
 * geometry already handed out keeps showing a copy, so its point and its extent agree until the
 * interface is asked for again.
 */
#pragma once

#include "geometry/geometry_base.h"
#include "platform/com/contained.h"
#include "server/server_object.h"
#include "typelib/point.h"

namespace orvane {

class CPoint final : public CServerObject<kPointClass, IPoint> {
 public:
  explicit CPoint(DPoint point = {}) : point_(point) {}

  HRESULT get_X(double* x) override { return Return(x, point_.x); }
  HRESULT put_X(double x) override { return Assign(point_.x, x); }
  HRESULT get_Y(double* y) override { return Return(y, point_.y); }
  HRESULT put_Y(double y) override { return Assign(point_.y, y); }
  HRESULT DistanceTo(IDispatch* shape, double* distance) override;

 private:
  HRESULT FindInterface(const IID& iid, void** object) override;

  DPoint point_;
  DPoint viewed_point_;  ///< The point as it was when its geometry was last asked for.
  Contained<CGeometryBase> view_{*this};
};

// Reads through the getters, so it takes any implementation of the interface.
DPoint ReadPoint(IPoint& point);

}  // namespace orvane
