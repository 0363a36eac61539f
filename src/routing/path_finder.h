#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "routing/road_graph.h"

namespace orvane {

/// A whole road on a path.
struct PathStep {
  const RoadEdge* edge;
  LineEnd entry;  ///< The end of the road's line at which it is entered.
};

/// Dijkstra's search with a binary heap. A node that is reached more cheaply is simply queued
/// again, and its older entry passed over. All that a search writes is here, not in the graph, and
/// the next search resets only the nodes that this one reached: a short path costs little however
/// large the network is.
class CPathFinder {
 public:
  explicit CPathFinder(std::shared_ptr<const CRoadGraph> graph) : graph_(std::move(graph)) {}

  const CRoadGraph& graph() const { return *graph_; }

  /// The path of least length, or of least time. Nothing when there is none; no steps from a node
  /// to itself.
  std::optional<std::vector<PathStep>> FindShortestPath(NodeNumber from, NodeNumber to,
                                                        bool by_time);

 private:
  using Cost = std::int64_t;

  /// The best way to a node that is known so far.
  struct Label {
    Cost cost = std::numeric_limits<Cost>::max();
    NodeNumber previous = 0;
    UINT edge = 0;
  };

  struct Queued {
    Cost cost;
    NodeNumber node;
    friend bool operator>(const Queued& a, const Queued& b) { return a.cost > b.cost; }
  };

  void Reset();
  void Reach(NodeNumber node, const Label& label);
  Queued TakeCheapest();
  std::vector<PathStep> TraceBack(NodeNumber from, NodeNumber to) const;

  std::shared_ptr<const CRoadGraph> graph_;
  std::vector<Label> labels_;
  std::vector<NodeNumber> reached_;
  std::vector<Queued> heap_;
};

}  // namespace orvane
