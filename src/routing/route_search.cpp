/*
 * Builds a route by snapping both points to roads and laying pieces and whole roads end to end.
 * `Find` chooses between a stretch of one shared road and a path through the graph; either way the
 * legs pass through `AddSegment`, in order of travel. That method relies on the end of `whole` and
 * on `approach_`, which the segment before has left behind.
 */
#include "routing/route_search.h"

#include <span>

namespace orvane {

FoundRoute CRouteSearch::Find(CRoadMap& map, CPathFinder& finder, DPoint start, DPoint end,
                              double radius, bool by_time) {
  CRouteSearch search(map, finder);
  const Stop from = search.SnapToRoad(start, radius), to = search.SnapToRoad(end, radius);
  RouteLeg& whole = search.route_.whole;
  // The end starts at the first stop because `AddSegment` compares it with the start of each new
  // segment and then moves it on.
  whole.start = whole.end = from.position.point;
  if (CanRouteOnSameEdge(from, to)) {
    search.BuildSameEdgeRoute(from, to);
  } else {
    search.BuildPathRoute(from, to, by_time);
  }
  Require(whole.end == to.position.point);
  return std::move(search.route_);
}

CRouteSearch::Stop CRouteSearch::SnapToRoad(DPoint point, double radius) {
  const LONG road = *Require(map_.FindNearestRoad(point, radius));
  const CRoadLine line = map_.ReadLine(road);
  return {*Require(graph_.FindEdge(road)), line, line.Project(point)};
}

bool CRouteSearch::CanRouteOnSameEdge(const Stop& from, const Stop& to) {
  // Edges are told apart by address, so a stop must refer to the graph's own edge and not to a
  // copy.
  if (&from.edge != &to.edge) return false;
  const LineEnd head = from.edge.HeadEnd();
  // A one-way road is travelled from its head end to the other, so the start must lie nearer the
  // head.
  return !from.edge.one_way ||
         from.line.DistanceAlong(head, from.position) < from.line.DistanceAlong(head, to.position);
}

void CRouteSearch::BuildSameEdgeRoute(const Stop& from, const Stop& to) {
  if (from.position.segment <= to.position.segment) {
    AddPiece(from.edge, from.line.Stretch(from.position, to.position), LineEnd::kFirst);
  } else {
    // With `from` on segment 5 and `to` on segment 2, the stretch is taken from `to` to `from` and
    // entered at its last point, so travel still begins at `from`.
    AddPiece(from.edge, from.line.Stretch(to.position, from.position), LineEnd::kLast);
  }
}

void CRouteSearch::BuildPathRoute(const Stop& from, const Stop& to, bool by_time) {
  LineEnd exit = from.edge.one_way ? Opposite(from.edge.HeadEnd())
                                   : from.line.NearerEndAlongLine(from.position);
  LineEnd entry = to.edge.one_way ? to.edge.HeadEnd() : to.line.NearerEndAlongLine(to.position);
  const auto path =
      Require(finder_.FindShortestPath(from.edge.NodeAt(exit), to.edge.NodeAt(entry), by_time));

  // A path that runs along a stop's own road passes the stop: the other end is the one to use.
  std::span<const PathStep> steps = *path;
  // If a stop lies 30 along a road of 100 and the path leaves its near end only to run along that
  // road, the step is dropped and the stop leaves by the far end, 70 away.
  if (!steps.empty() && steps.front().edge == &from.edge) {
    exit = Opposite(exit);
    steps = steps.subspan(1);
  }
  // Tested for emptiness again, as the cut above may have taken the only step.
  if (!steps.empty() && steps.back().edge == &to.edge) {
    entry = Opposite(entry);
    steps = steps.first(steps.size() - 1);
  }

  BuildEndPiece(from, exit, /*is_start=*/true);
  for (const auto& [edge, edge_entry] : steps) {
    AddSegment(*edge, map_.ReadLine(edge->RoadIndex()), edge_entry, edge->WholeMetres());
  }
  BuildEndPiece(to, entry, /*is_start=*/false);
}

void CRouteSearch::BuildEndPiece(const Stop& stop, LineEnd road_end, bool is_start) {
  const LinePosition node = stop.line.At(road_end);
  if (stop.position.point == node.point) return;
  // A stop at the far end uses the whole road, entered at the stop for the first piece and at the
  // node for the last.
  if (stop.position.point == stop.line.At(Opposite(road_end)).point) {
    AddPiece(stop.edge, stop.line, is_start ? Opposite(road_end) : road_end);
  } else {
    // The stretch is asked for from node to stop, so a first piece is entered at its last point.
    AddPiece(stop.edge, stop.line.Stretch(node, stop.position),
             is_start ? LineEnd::kLast : LineEnd::kFirst);
  }
}

void CRouteSearch::AddPiece(const RoadEdge& edge, const CRoadLine& piece, LineEnd entry) {
  AddSegment(edge, piece, entry, LengthInMetres(*piece.geometry(), graph_.GetUnit()));
}

void CRouteSearch::AddSegment(const RoadEdge& edge, const CRoadLine& line, LineEnd entry,
                              double metres) {
  const DPoint start = line.At(entry).point, next = line.NextTo(entry);
  const DPoint end = line.At(Opposite(entry)).point;
  // The points must be exactly equal, with no tolerance.
  Require(start == route_.whole.end);
  const RouteLeg leg{.start = start,
                     .end = end,
                     .metres = metres,
                     .seconds = graph_.TravelTime(edge, metres),
                     .turn_angle = route_.segments.empty() ? 0 : GetTurn(approach_, start, next),
                     .direction = GetCompassDirection(start, next, end)};
  route_.segments.push_back({leg, edge.RoadIndex(), line.geometry()});
  route_.whole.Append(leg);
  // Set last, since the turn above needs the value that the previous segment left.
  approach_ = line.NextTo(Opposite(entry));
}

}  // namespace orvane
