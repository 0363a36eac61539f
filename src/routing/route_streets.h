#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "routing/road_map.h"
#include "routing/route_leg.h"

namespace orvane {

/// Merges the segments in a row whose roads have the same name, in any case. That name is made of
/// the values of the fields listed, with semicolons between them. Throws `CUserException` for an
/// unknown field and for a road that cannot be read.
std::vector<RouteStreetRecord> MergeIntoStreets(std::span<const RouteSegmentRecord> segments,
                                                CRoadMap& map, std::string_view field_names);

}  // namespace orvane
