#pragma once

#include <mutex>

#include "routing/route_data.h"
#include "server/server_object.h"
#include "typelib/route.h"

namespace orvane {

/// Every member holds the object's lock. Only `CNetwork` makes a route that has data; without them,
/// as after `Dispose`, the other members answer `E_FAIL`.
class CRoute final : public CServerObject<kRouteClass, IRoute, CSupportErrorInfo<IRoute>> {
 public:
  explicit CRoute(ComPtr<CRouteData> data = nullptr) : data_(std::move(data)) {}

  HRESULT get_MaxDistance(double* distance) override;
  HRESULT put_MaxDistance(double distance) override;
  HRESULT get_DistanceUnit(MeasureUnit* unit) override;
  HRESULT put_DistanceUnit(MeasureUnit unit) override;
  HRESULT get_RouteTime(LONG* seconds) override;
  HRESULT get_RouteDistance(double* distance) override;
  HRESULT get_RouteType(RouteType* type) override;
  HRESULT put_RouteType(RouteType type) override;
  HRESULT get_SegmentCount(LONG* count) override;
  HRESULT get_SegmentID(LONG segment, VARIANT* id) override;
  HRESULT get_SegmentFieldValue(LONG segment, VARIANT field, VARIANT* value) override;
  HRESULT get_SegmentTurnAngle(LONG segment, LONG* angle) override;
  HRESULT get_SegmentTime(LONG segment, LONG* seconds) override;
  HRESULT get_SegmentDistance(LONG segment, double* distance) override;
  HRESULT get_SegmentStartX(LONG segment, double* x) override;
  HRESULT get_SegmentStartY(LONG segment, double* y) override;
  HRESULT get_SegmentEndX(LONG segment, double* x) override;
  HRESULT get_SegmentEndY(LONG segment, double* y) override;
  HRESULT get_StreetCount(LONG* count) override;
  HRESULT get_StreetTurnAngle(LONG street, LONG* angle) override;
  HRESULT get_StreetTime(LONG street, LONG* seconds) override;
  HRESULT get_StreetDistance(LONG street, double* distance) override;
  HRESULT get_StreetStartX(LONG street, double* x) override;
  HRESULT get_StreetStartY(LONG street, double* y) override;
  HRESULT get_StreetEndX(LONG street, double* x) override;
  HRESULT get_StreetEndY(LONG street, double* y) override;
  HRESULT MergeSegments(BSTR fields, VARIANT_BOOL* result) override;
  HRESULT FindRoute(double start_x, double start_y, double end_x, double end_y,
                    VARIANT_BOOL* result) override;
  HRESULT Dispose() override;
  HRESULT ClearRoute() override;
  HRESULT get_StreetName(LONG street, BSTR* name) override;
  HRESULT get_StreetDirection(LONG street, CompassDirection* direction) override;
  HRESULT get_SegmentDirection(LONG segment, CompassDirection* direction) override;

 private:
  HRESULT FindInterface(const IID& iid, void** object) override;

  /// The result of `body`, which is called under the lock if there are data.
  HRESULT Locked(const auto& body);

  /// The same for a member with an out-parameter.
  HRESULT Locked(const void* out, const auto& body);

  /// Hands out what `read` gives.
  HRESULT ReturnLocked(auto* out, const auto& read);

  /// Hands out what `read` gives of a segment or a street, and `missing` when there is no such one.
  HRESULT ReturnOfLeg(auto legs, LONG index, const auto& read, const auto& missing, auto* out);
  HRESULT ReturnDistance(auto legs, LONG index, double* distance);

  /// `E_FAIL` when there is no such segment or street.
  HRESULT ReturnCoordinate(auto legs, LONG index, DPoint RouteLeg::*point, double DPoint::*axis,
                           double* out);

  std::mutex mutex_;
  ComPtr<CRouteData> data_;
  RouteType type_ = mcShortest;
};

}  // namespace orvane
