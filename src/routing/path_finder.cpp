/*
 * Finds the cheapest way between two nodes by taking nodes from a heap in order of cost and
 * relabelling their neighbours. `Reset` has to run before the first `Reach`, as labels of the last
 * search would pass for better ways.
 */
#include "routing/path_finder.h"

#include <algorithm>
#include <functional>

namespace orvane {

std::optional<std::vector<PathStep>> CPathFinder::FindShortestPath(NodeNumber from, NodeNumber to,
                                                                   bool by_time) {
  Reset();
  Reach(from, {.cost = 0});
  while (!heap_.empty()) {
    const auto [cost, node] = TakeCheapest();
    // A node reached at 90 and then at 70 is queued twice; the entry of 90 comes out later and is
    // skipped here.
    if (cost > labels_[node].cost) continue;
    // Tested when the node is taken, not when it is reached, since a cheaper way may still turn up
    // until then.
    if (node == to) return TraceBack(from, to);
    for (const CRoadGraph::Arc& arc : graph_->ArcsFrom(node)) {
      const Cost onward = cost + (by_time ? arc.seconds : arc.cost);
      if (onward < labels_[arc.to].cost) Reach(arc.to, {onward, node, arc.edge});
    }
  }
  return std::nullopt;
}

void CPathFinder::Reset() {
  labels_.resize(graph_->NodeCount());
  for (const NodeNumber node : reached_) labels_[node] = {};
  reached_.clear();
  heap_.clear();
}

void CPathFinder::Reach(NodeNumber node, const Label& label) {
  reached_.push_back(node);
  labels_[node] = label;
  heap_.push_back({label.cost, node});
  // `std::greater` puts the least cost at the front; the default order would put the greatest
  // there.
  std::push_heap(heap_.begin(), heap_.end(), std::greater());
}

CPathFinder::Queued CPathFinder::TakeCheapest() {
  std::pop_heap(heap_.begin(), heap_.end(), std::greater());
  const Queued cheapest = heap_.back();
  heap_.pop_back();
  return cheapest;
}

std::vector<PathStep> CPathFinder::TraceBack(NodeNumber from, NodeNumber to) const {
  std::vector<PathStep> path;
  for (NodeNumber node = to; node != from; node = labels_[node].previous) {
    const RoadEdge& edge = graph_->edges()[labels_[node].edge];
    // Arriving at the tail means that the edge was travelled from its head.
    path.push_back({&edge, node == edge.tail ? edge.HeadEnd() : Opposite(edge.HeadEnd())});
  }
  std::ranges::reverse(path);
  return path;
}

}  // namespace orvane
