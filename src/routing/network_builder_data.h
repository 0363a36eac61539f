#pragma once

#include <string>
#include <string_view>

#include "routing/road_classes.h"
#include "typelib/enumerations.h"

namespace orvane {

/// How the attributes of a map of roads are to be read. All speeds are in `speed_unit`.
struct CNetworkBuilderData {
  MeasureUnit map_unit = mcMile;
  std::string one_way_field, from_to_value, to_from_value, closed_value;
  std::string speed_field, road_class_field;
  LONG default_speed = 25;
  SpeedUnit speed_unit = mcMilesPerHour;
  CRoadClasses road_classes;

  /// Writes the network file, and tells whether any record was a usable line. A failure leaves an
  /// older file as it was, sets the error information when there is something to tell, and throws.
  bool Build(std::string_view map_file, std::string_view network_file) const;
};

}  // namespace orvane
