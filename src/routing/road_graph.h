#pragma once

#include <span>
#include <vector>

#include "routing/network_file.h"

namespace orvane {

/// A loaded network, arranged for searching: the ways out of each node lie side by side in one
/// array, with both their costs at hand. It never changes, so routes on any number of threads
/// share one through `std::shared_ptr`.
class CRoadGraph {
 public:
  /// An edge as it is travelled from one of its nodes.
  struct Arc {
    NodeNumber to;
    UINT edge;  ///< Its place in `edges()`.
    LONG cost;
    LONG seconds;
  };

  /// Throws `CArchiveException` when a road has two edges, or lies beyond the table of speeds.
  explicit CRoadGraph(NetworkFile network);

  MeasureUnit GetUnit() const { return network_.map_unit; }
  std::span<const RoadEdge> edges() const { return network_.edges; }
  std::size_t NodeCount() const { return first_arcs_.size() - 1; }

  std::span<const Arc> ArcsFrom(NodeNumber node) const {
    return {arcs_.data() + first_arcs_[node], arcs_.data() + first_arcs_[node + 1]};
  }

  /// Null for a road that is closed, or not in the network.
  const RoadEdge* FindEdge(LONG road_index) const;

  /// In metres per second, and never 0: such an edge goes at the default speed.
  WORD GetEdgeSpeed(const RoadEdge& edge) const;

  /// The whole seconds that the whole metres of a distance along an edge take.
  LONG TravelTime(const RoadEdge& edge, double metres) const;

 private:
  void SortEdges();
  void ListArcs();

  NetworkFile network_;
  std::vector<UINT> first_arcs_;  ///< For each node, and one more for the end.
  std::vector<Arc> arcs_;
};

}  // namespace orvane
