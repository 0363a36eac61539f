/*
 * Keeps the last route found and the streets merged from it, and offers its segments as the
 * records of a layer. A search fills `route_`, merging derives `streets_` from its segments, and
 * clearing drops both together, so streets never outlast the route they came from. Searching,
 * merging and reading attributes need the optional map, which `Close` drops.
 */
#include "routing/route_data.h"

#include "geometry/units.h"
#include "routing/route_streets.h"
#include "server/conversions.h"
#include "server/interface_array.h"

namespace orvane {

void CRouteData::FindRoute(DPoint start, DPoint end, bool by_time) {
  ClearRoute();
  // The radius goes to the search in the graph's unit: 0.4 miles becomes about 0.64 if that is the
  // kilometre.
  const double radius = ConvertUnits(max_distance, distance_unit, finder_.graph().GetUnit());
  route_ = CRouteSearch::Find(map_.value(), finder_, start, end, radius, by_time);
}

void CRouteData::MergeSegments(std::string_view field_names) {
  streets_.clear();
  Require(!segments().empty());
  streets_ = MergeIntoStreets(segments(), map_.value(), field_names);
}

void CRouteData::ClearRoute() {
  route_ = {};
  streets_.clear();
}

double CRouteData::DistanceOf(const RouteLeg& leg) const {
  return ConvertUnits(leg.metres, mcMeter, distance_unit);
}

Variant CRouteData::SegmentFieldValue(LONG segment, const VARIANT& field) {
  Require(IsValidIndex(segment, segments()));
  const CFieldInfo& fields = map_.value().layer().GetFieldInfo();
  const std::optional<int> index = IsVariantString(field)
                                       ? FindFieldIndex(fields, VariantToCString(field))
                                       : VariantToLong(field);
  // Catches both a name that was not found and a number outside the fields.
  Require(index && fields.HasField(*index));
  return *Require(map_->ReadRecord(segments()[segment].road_index)->GetFieldAsVariant(*index));
}

DRect CRouteData::GetExtent() const {
  constexpr double kMargin = 0.05;
  DRect extent;
  if (!map_) return extent;
  extent.AddPoint(whole().start);
  extent.AddPoint(whole().end);
  for (const RouteStreetRecord& street : streets_) extent.AddPoint(street.end);
  extent.Inflate(kMargin * extent.Width(), kMargin * extent.Height());
  return extent;
}

void CRouteData::Close() {
  ClearRoute();
  map_.reset();
}

void CRouteData::SetCoordSystem(CCoordSystemData* system) {
  if (map_) map_->layer().SetCoordSystem(system);
}

CCoordSystemData* CRouteData::GetCoordSystem() const {
  return map_ ? map_->layer().GetCoordSystem() : nullptr;
}

ComPtr<CRecord> CRouteData::GetRecord(int index) {
  // `record_` starts out null, and an earlier caller may still hold it, so this must come before
  // `Fill`. The index has to be below `GetRecordCount`.
  MakeUnshared(record_);
  record_->Fill(segments()[index], DistanceOf(segments()[index]));
  return record_;
}

}  // namespace orvane
