/*
 * Answers the COM calls on a route by reading or changing its `CRouteData` under a lock. Nearly
 * all methods go through `Locked`, which holds the mutex, refuses when the data is gone and turns
 * exceptions into a result code. The helpers above it add the test of the out pointer, the check
 * of an index and the value for a missing segment or street. `Dispose` takes the data away for
 * good, after which the other methods that use `Locked` fail.
 */
#include "routing/route.h"

#include <functional>

#include "platform/system/code_page.h"
#include "server/conversions.h"
#include "server/interface_array.h"
#include "server/lock_guard.h"

namespace orvane {
namespace {

// Members to be called through `std::invoke`, so that one helper serves both lists.
constexpr auto kSegments = &CRouteData::segments;
constexpr auto kStreets = &CRouteData::streets;

/// What most members give for a segment or a street that does not exist.
constexpr LONG kMissing = -1;

}  // namespace

HRESULT CRoute::Locked(const auto& body) {
  const CLockGuard lock(mutex_);
  // The data is tested only once the lock is held, since `Dispose` may clear it on another thread.
  return data_ ? Guard(E_OUTOFMEMORY, body) : E_FAIL;
}

// A null out pointer is refused before the lock is taken, so it gives `E_POINTER` even after
// `Dispose`.
HRESULT CRoute::Locked(const void* out, const auto& body) { return out ? Locked(body) : E_POINTER; }

HRESULT CRoute::ReturnLocked(auto* out, const auto& read) {
  return Locked(out, [&] { return Return(out, read()); });
}

// An index outside the list is no error here: the call succeeds and gives `missing`. `read` may be
// a function or a pointer to a member such as `&RouteLeg::seconds`, as `std::invoke` takes both.
HRESULT CRoute::ReturnOfLeg(auto legs, LONG index, const auto& read, const auto& missing,
                            auto* out) {
  return ReturnLocked(out, [&] {
    const auto& list = std::invoke(legs, *data_);
    return IsValidIndex(index, list) ? std::invoke(read, list[index]) : missing;
  });
}

HRESULT CRoute::ReturnDistance(auto legs, LONG index, double* distance) {
  const auto read = [&](const RouteLeg& leg) { return data_->DistanceOf(leg); };
  // The braces make -1.0, so that both answers have the type `double`.
  return ReturnOfLeg(legs, index, read, double{kMissing}, distance);
}

HRESULT CRoute::ReturnCoordinate(auto legs, LONG index, DPoint RouteLeg::*point,
                                 double DPoint::*axis, double* out) {
  return Locked(out, [&] {
    const auto& list = std::invoke(legs, *data_);
    // Unlike the other values, a coordinate may well be -1, so a bad index is reported as
    // `E_FAIL`. The member pointers apply from left to right: `&RouteLeg::end` and `&DPoint::y`
    // read `end.y`.
    return IsValidIndex(index, list) ? Return(out, list[index].*point.*axis) : E_FAIL;
  });
}

HRESULT CRoute::get_MaxDistance(double* distance) {
  return ReturnLocked(distance, [&] { return data_->max_distance; });
}

HRESULT CRoute::put_MaxDistance(double distance) {
  return Locked([&] {
    // Zero, a negative number or a NaN leaves the old limit in place, and the call still succeeds.
    if (distance > 0) data_->max_distance = distance;
  });
}

HRESULT CRoute::get_DistanceUnit(MeasureUnit* unit) {
  return ReturnLocked(unit, [&] { return data_->distance_unit; });
}

HRESULT CRoute::put_DistanceUnit(MeasureUnit unit) {
  return Locked([&] { data_->distance_unit = unit; });
}

HRESULT CRoute::get_RouteTime(LONG* seconds) {
  return ReturnLocked(seconds, [&] { return data_->whole().seconds; });
}

HRESULT CRoute::get_RouteDistance(double* distance) {
  return ReturnLocked(distance, [&] { return data_->DistanceOf(data_->whole()); });
}

HRESULT CRoute::get_RouteType(RouteType* type) {
  // The type is kept outside the data, yet it is read under the same lock and is likewise refused
  // after `Dispose`.
  return ReturnLocked(type, [&] { return type_; });
}

HRESULT CRoute::put_RouteType(RouteType type) {
  // Used by the next `FindRoute`; a route already found stays as it is.
  return Locked([&] { type_ = type; });
}

HRESULT CRoute::get_SegmentCount(LONG* count) {
  return ReturnLocked(count, [&] { return data_->segments().size(); });
}

HRESULT CRoute::get_SegmentID(LONG segment, VARIANT* id) {
  const auto read = [](const RouteSegmentRecord& found) { return Variant(found.road_index); };
  return ReturnOfLeg(kSegments, segment, read, Variant(kMissing), id);
}

HRESULT CRoute::get_SegmentFieldValue(LONG segment, VARIANT field, VARIANT* value) {
  return Locked(value, [&] {
    // This inner guard meets an exception before the one in `Locked` does, and brings its own code
    // for a bad segment or field. `value` is written only after the lookup has succeeded.
    return Guard(E_INVALIDARG, [&] { data_->SegmentFieldValue(segment, field).MoveTo(value); });
  });
}

HRESULT CRoute::get_SegmentTurnAngle(LONG segment, LONG* angle) {
  return ReturnOfLeg(kSegments, segment, &RouteLeg::turn_angle, kMissing, angle);
}

HRESULT CRoute::get_SegmentTime(LONG segment, LONG* seconds) {
  return ReturnOfLeg(kSegments, segment, &RouteLeg::seconds, kMissing, seconds);
}

HRESULT CRoute::get_SegmentDistance(LONG segment, double* distance) {
  return ReturnDistance(kSegments, segment, distance);
}

HRESULT CRoute::get_SegmentStartX(LONG segment, double* x) {
  return ReturnCoordinate(kSegments, segment, &RouteLeg::start, &DPoint::x, x);
}

HRESULT CRoute::get_SegmentStartY(LONG segment, double* y) {
  return ReturnCoordinate(kSegments, segment, &RouteLeg::start, &DPoint::y, y);
}

HRESULT CRoute::get_SegmentEndX(LONG segment, double* x) {
  return ReturnCoordinate(kSegments, segment, &RouteLeg::end, &DPoint::x, x);
}

HRESULT CRoute::get_SegmentEndY(LONG segment, double* y) {
  return ReturnCoordinate(kSegments, segment, &RouteLeg::end, &DPoint::y, y);
}

HRESULT CRoute::get_StreetCount(LONG* count) {
  return ReturnLocked(count, [&] { return data_->streets().size(); });
}

HRESULT CRoute::get_StreetTurnAngle(LONG street, LONG* angle) {
  // A missing street gives 0 here, where a missing segment gives -1, so callers have to compare
  // the index with the street count.
  return ReturnOfLeg(kStreets, street, &RouteLeg::turn_angle, 0, angle);
}

HRESULT CRoute::get_StreetTime(LONG street, LONG* seconds) {
  return ReturnOfLeg(kStreets, street, &RouteLeg::seconds, kMissing, seconds);
}

HRESULT CRoute::get_StreetDistance(LONG street, double* distance) {
  return ReturnDistance(kStreets, street, distance);
}

HRESULT CRoute::get_StreetStartX(LONG street, double* x) {
  return ReturnCoordinate(kStreets, street, &RouteLeg::start, &DPoint::x, x);
}

HRESULT CRoute::get_StreetStartY(LONG street, double* y) {
  return ReturnCoordinate(kStreets, street, &RouteLeg::start, &DPoint::y, y);
}

HRESULT CRoute::get_StreetEndX(LONG street, double* x) {
  return ReturnCoordinate(kStreets, street, &RouteLeg::end, &DPoint::x, x);
}

HRESULT CRoute::get_StreetEndY(LONG street, double* y) {
  return ReturnCoordinate(kStreets, street, &RouteLeg::end, &DPoint::y, y);
}

HRESULT CRoute::MergeSegments(BSTR fields, VARIANT_BOOL* result) {
  return Locked(result, [&] {
    return ReturnSuccess(result, [&] {
      data_->MergeSegments(BSTRToCString(fields));
      // Merging gives no result of its own; failure shows only as an exception, so getting here is
      // success.
      return true;
    });
  });
}

HRESULT CRoute::FindRoute(double start_x, double start_y, double end_x, double end_y,
                          VARIANT_BOOL* result) {
  return Locked(result, [&] {
    return ReturnSuccess(result, [&] {
      // Each type other than `mcShortest` searches by time, including values that `put_RouteType`
      // took without a check.
      data_->FindRoute({start_x, start_y}, {end_x, end_y}, /*by_time=*/type_ != mcShortest);
      return true;
    });
  });
}

HRESULT CRoute::Dispose() {
  // The member is cleared before `Close` runs, so the data counts as gone even if closing throws.
  // On a second call `Locked` finds no data and does not run the body.
  Locked([&] { std::exchange(data_, nullptr)->Close(); });
  // The result of `Locked` is dropped, so disposing twice succeeds both times.
  return S_OK;
}

HRESULT CRoute::ClearRoute() {
  return Locked([&] { data_->ClearRoute(); });
}

HRESULT CRoute::get_StreetName(LONG street, BSTR* name) {
  const auto read = [](const RouteStreetRecord& found) { return AnsiToWide(found.name); };
  // A missing street and one without a name both give an empty string.
  return ReturnOfLeg(kStreets, street, read, std::u16string(), name);
}

HRESULT CRoute::get_StreetDirection(LONG street, CompassDirection* direction) {
  // A missing street gives `mcNorth`, the same as one that does run north; only the street count
  // tells them apart.
  return ReturnOfLeg(kStreets, street, &RouteLeg::direction, mcNorth, direction);
}

// Here a missing segment can be told from a real direction, as it gives -1.
HRESULT CRoute::get_SegmentDirection(LONG segment, CompassDirection* direction) {
  return ReturnOfLeg(kSegments, segment, &RouteLeg::direction, CompassDirection{kMissing},
                     direction);
}

HRESULT CRoute::FindInterface(const IID& iid, void** object) {
  if (iid != IID_ILayerSource) return CServerObject::FindInterface(iid, object);
  // Other interfaces are found without the lock, but this one is served by the data itself, which
  // `Dispose` could otherwise clear in the middle of the call. After `Dispose` the answer is
  // `E_FAIL`.
  return Locked([&] { return HandOut<CDataSourceBase>(data_.get(), object); });
}

}  // namespace orvane
