/*
 * Arranges the edges of a network for searching. They are first sorted by road, which `FindEdge`
 * needs for its binary search, and then listed as arcs by node. The sort has to come first,
 * because arcs refer to edges by their place.
 */
#include "routing/road_graph.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/system/saturate.h"
#include "server/exceptions.h"
#include "server/interface_array.h"

namespace orvane {

CRoadGraph::CRoadGraph(NetworkFile network) : network_(std::move(network)) {
  SortEdges();
  ListArcs();
}

const RoadEdge* CRoadGraph::FindEdge(LONG road_index) const {
  const auto edge = std::ranges::lower_bound(network_.edges, road_index, {}, &RoadEdge::RoadIndex);
  return edge != network_.edges.end() && edge->RoadIndex() == road_index ? &*edge : nullptr;
}

WORD CRoadGraph::GetEdgeSpeed(const RoadEdge& edge) const {
  const WORD own = network_.speeds.empty() ? 0 : network_.speeds[edge.RoadIndex()];
  // The lower bound of 1 keeps `TravelTime` from dividing by zero when a file gives 0 as its
  // default.
  return own > 0 ? own : std::max<WORD>(network_.default_speed, 1);
}

LONG CRoadGraph::TravelTime(const RoadEdge& edge, double metres) const {
  // 100.9 metres at 11 metres per second count as 100, which take 9.09 and so 9 seconds.
  return Saturate(std::round(std::trunc(metres) / GetEdgeSpeed(edge)));
}

void CRoadGraph::SortEdges() {
  std::vector<RoadEdge>& edges = network_.edges;
  std::ranges::stable_sort(edges, {}, &RoadEdge::RoadIndex);
  // Two edges of one road are neighbours after the sort, so comparing adjacent ones finds them.
  const bool distinct = std::ranges::adjacent_find(edges, {}, &RoadEdge::RoadIndex) == edges.end();
  const bool have_speeds = edges.empty() || network_.speeds.empty() ||
                           IsValidIndex(edges.back().RoadIndex(), network_.speeds);
  if (!distinct || !have_speeds) throw CArchiveException();
}

/// Counts each node's arcs, then fills each node's share of the array from its end.
void CRoadGraph::ListArcs() {
  NodeNumber node_count = 0;
  for (const RoadEdge& edge : edges()) {
    node_count = std::max({node_count, edge.head + 1, edge.tail + 1});
  }
  // One entry more than there are nodes, so that the last node's arcs have an end too. Without
  // edges it is a single 0.
  first_arcs_.resize(node_count + 1);
  for (const RoadEdge& edge : edges()) {
    ++first_arcs_[edge.head];
    if (!edge.one_way) ++first_arcs_[edge.tail];
  }
  // Each entry now tells where its node's arcs end. A two-way edge 0-1 and a one-way edge 1-2 give
  // counts 1, 2, 0, 0 and sums 1, 3, 3, 3.
  std::partial_sum(first_arcs_.begin(), first_arcs_.end(), first_arcs_.begin());

  arcs_.resize(first_arcs_.back());
  for (auto i = static_cast<UINT>(edges().size()); i-- > 0;) {
    const RoadEdge& edge = edges()[i];
    const LONG seconds = TravelTime(edge, edge.WholeMetres());
    // Each decrement moves a node's entry back towards its start; the sums above end as 0, 1, 3,
    // 3. Going through the edges backwards leaves each node's arcs in the order of the edges.
    arcs_[--first_arcs_[edge.head]] = {edge.tail, i, edge.cost, seconds};
    if (!edge.one_way) arcs_[--first_arcs_[edge.tail]] = {edge.head, i, edge.cost, seconds};
  }
}

}  // namespace orvane
