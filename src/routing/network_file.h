#pragma once

#include <span>
#include <vector>

#include "routing/road_edge.h"

namespace orvane {

/// What a network file holds, in its order, after "RTN10". Speeds are in metres per second.
struct NetworkFile {
  MeasureUnit map_unit = mcMile;
  WORD default_speed = 1;
  std::vector<WORD> speeds;  ///< By feature identifier; none when all roads go at the default.
  std::vector<RoadEdge> edges;
};

std::vector<BYTE> EncodeNetworkFile(const NetworkFile& network);

/// Throws when the bytes are not those of a network file, or are damaged.
NetworkFile DecodeNetworkFile(std::span<const BYTE> bytes);

}  // namespace orvane
