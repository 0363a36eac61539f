/*
 * Presents one route segment as a record of four numeric fields. `Fill` stores them all as
 * doubles, and the getters for text, integer and variant go through `GetFieldAsDouble`, which
 * alone checks the field number. An unknown field thus gives an empty result, or false,
 * everywhere.
 */
#include "routing/route_record.h"

#include "data/field_list.h"
#include "platform/system/saturate.h"
#include "server/number_text.h"

namespace orvane {

const CFieldInfo& CRouteRecord::Fields() {
  // The order must match the enum `Field`, whose values index `values_`.
  static const CFieldList fields({{"ID", mcInteger, 11, 0},
                                  {"DISTANCE", mcDouble, 10, 6},
                                  {"TURNANGLE", mcInteger, 10, 0},
                                  {"TIME", mcInteger, 11, 0}});
  return fields;
}

void CRouteRecord::Fill(const RouteSegmentRecord& segment, double distance) {
  values_[kId] = segment.road_index;
  values_[kDistance] = distance;
  values_[kTurnAngle] = segment.turn_angle;
  values_[kTime] = segment.seconds;
}

bool CRouteRecord::GetFieldAsString(int field, std::string& text) const {
  constexpr int kMostDigits = 30;
  const std::optional<double> value = GetFieldAsDouble(field);
  // For an unknown field `text` keeps what it held.
  if (value) text = FormatNumber(*value, std::chars_format::general, kMostDigits);
  return value.has_value();
}

std::optional<LONG> CRouteRecord::GetFieldAsInteger(int field) const {
  const std::optional<double> value = GetFieldAsDouble(field);
  // Saturating keeps a distance too large for a `LONG` at the limit of its range.
  return value ? std::optional(Saturate(*value)) : std::nullopt;
}

std::optional<double> CRouteRecord::GetFieldAsDouble(int field) const {
  return Fields().HasField(field) ? std::optional(values_[field]) : std::nullopt;
}

std::optional<Variant> CRouteRecord::GetFieldAsVariant(int field) const {
  const std::optional<double> value = GetFieldAsDouble(field);
  if (!value) return std::nullopt;
  // Only the distance stays a double; the others were `LONG` values, which a double holds exactly.
  return field == kDistance ? Variant(*value) : Variant(Saturate(*value));
}

}  // namespace orvane
