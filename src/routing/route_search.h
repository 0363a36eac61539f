#pragma once

#include <vector>

#include "routing/path_finder.h"
#include "routing/road_map.h"
#include "routing/route_leg.h"

namespace orvane {

struct FoundRoute {
  /// From the snapped start to the snapped end, with the sums of the segments.
  RouteLeg whole;
  std::vector<RouteSegmentRecord> segments;
};

/// One search for a route. Both points are snapped to their nearest roads. Unless one road leads
/// from the first to the second, the graph is searched between an end of each: the nearer one, or
/// the one that a one-way road allows. The route is then a piece of the first road, the whole roads
/// of that path, and a piece of the last. Each must begin on the map where the one before it ends,
/// which finds out a map that is not the network's.
class CRouteSearch {
 public:
  /// Throws `CUserException` when there is no route. The radius of snapping is in map units.
  static FoundRoute Find(CRoadMap& map, CPathFinder& finder, DPoint start, DPoint end,
                         double radius, bool by_time);

 private:
  /// A point that has been snapped to a road.
  struct Stop {
    const RoadEdge& edge;
    CRoadLine line;
    LinePosition position;
  };

  CRouteSearch(CRoadMap& map, CPathFinder& finder)
      : map_(map), finder_(finder), graph_(finder.graph()) {}

  Stop SnapToRoad(DPoint point, double radius);
  static bool CanRouteOnSameEdge(const Stop& from, const Stop& to);
  void BuildSameEdgeRoute(const Stop& from, const Stop& to);
  void BuildPathRoute(const Stop& from, const Stop& to, bool by_time);

  /// The piece of a stop's road between the stop and one of the road's ends, unless they coincide.
  void BuildEndPiece(const Stop& stop, LineEnd road_end, bool is_start);
  void AddPiece(const RoadEdge& edge, const CRoadLine& piece, LineEnd entry);
  void AddSegment(const RoadEdge& edge, const CRoadLine& line, LineEnd entry, double metres);

  CRoadMap& map_;
  CPathFinder& finder_;
  const CRoadGraph& graph_;
  FoundRoute route_;
  DPoint approach_;  ///< The point from which the last segment reaches its end.
};

}  // namespace orvane
