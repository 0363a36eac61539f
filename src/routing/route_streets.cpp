/*
 * Turns a route's segments into streets by building a name for each road from chosen fields and
 * joining neighbours whose names match. The field list is resolved once, before any record is
 * read, so an unknown field fails early.
 */
#include "routing/route_streets.h"

#include "platform/system/ascii.h"
#include "platform/system/code_page.h"

namespace orvane {
namespace {

std::vector<int> FindFields(const CFieldInfo& fields, std::string_view names) {
  std::vector<int> found;
  for (;;) {
    const std::size_t separator = names.find(';');
    const std::string_view name = TrimSpace(names.substr(0, separator));
    // "A; B" gives two fields, while an empty list, "A;;B" or a trailing semicolon throws.
    Require(!name.empty());
    found.push_back(*Require(FindFieldIndex(fields, name)));
    if (separator == names.npos) return found;
    names.remove_prefix(separator + 1);
  }
}

std::string StreetName(const CRecord& road, std::span<const int> fields) {
  std::string joined, value;
  for (const int field : fields) {
    Require(road.GetFieldAsString(field, value));
    // Empty values add no space: "N", "" and "Main" give "N Main" once the leading space is
    // trimmed.
    if (!value.empty()) joined += ' ' + value;
  }
  const std::string_view name = TrimSpace<char>(joined);
  return std::string(name.empty() ? "Unnamed" : name);
}

}  // namespace

std::vector<RouteStreetRecord> MergeIntoStreets(std::span<const RouteSegmentRecord> segments,
                                                CRoadMap& map, std::string_view field_names) {
  const std::vector<int> fields = FindFields(map.layer().GetFieldInfo(), field_names);
  std::vector<RouteStreetRecord> streets;
  for (const RouteSegmentRecord& segment : segments) {
    std::string name = StreetName(*map.ReadRecord(segment.road_index), fields);
    // Only the last street is compared, so a name that returns after another street starts a new
    // one. Neighbouring roads without a name merge as "Unnamed".
    if (!streets.empty() && AnsiEqualsIgnoringCase(name, streets.back().name)) {
      streets.back().Append(segment);
    } else {
      streets.push_back({segment, std::move(name)});
    }
  }
  return streets;
}

}  // namespace orvane
