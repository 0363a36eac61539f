#pragma once

#include <cstdlib>

#include "routing/road_line.h"

namespace orvane {

/// A node is a place where roads end. They are numbered from 0.
using NodeNumber = UINT;

inline constexpr int kCostPerMetre = 10;

/// A road as an edge of the graph.
struct RoadEdge {
  /// The road's feature identifier plus 1, negated when the edge runs against the road's line.
  LONG id = 0;
  NodeNumber head = 0, tail = 0;
  LONG cost = 0;         ///< The length, in tenths of a metre.
  bool one_way = false;  ///< Travelled only from head to tail.

  LONG RoadIndex() const { return std::abs(id) - 1; }
  LineEnd HeadEnd() const { return id > 0 ? LineEnd::kFirst : LineEnd::kLast; }
  NodeNumber NodeAt(LineEnd end) const { return end == HeadEnd() ? head : tail; }
  double WholeMetres() const { return cost / kCostPerMetre; }
};

}  // namespace orvane
