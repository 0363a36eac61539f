/*
 * Joins legs of a route and works out the turn and the compass direction that describe them.
 */
#include "routing/route_leg.h"

#include <cmath>

#include "geometry/segment.h"
#include "platform/system/saturate.h"

namespace orvane {

void RouteLeg::Append(const RouteLeg& next) {
  end = next.end;
  // Only the end and the sums change: start, turn and direction stay those of the first leg.
  metres += next.metres;
  seconds = Saturate(std::int64_t{seconds} + next.seconds);
}

LONG GetTurn(DPoint before, DPoint node, DPoint after) {
  const LONG angle = Saturate(std::round(TurnAngle(before, node, after)));
  // An angle of 180 at the node means straight on, so 180 gives 0, 90 gives 90 and -135 gives -45.
  return (angle >= 0 ? 180 : -180) - angle;
}

CompassDirection GetCompassDirection(DPoint start, DPoint next, DPoint end) {
  if (start == end) return mcEast;
  const DPoint due_east{start.x + Distance(start, end), start.y};
  double angle = TurnAngle(due_east, start, next);
  if (angle < 0) angle += 360;

  // Counter-clockwise from east. Where two sectors meet, the first of them holds.
  constexpr double kSectorDegrees = 45;
  // Northeast runs from 22.5 to 67.5, so 67.5 itself is still northeast and 100 is north.
  double low = kSectorDegrees / 2;
  for (const CompassDirection sector :
       {mcNortheast, mcNorth, mcNorthwest, mcWest, mcSouthwest, mcSouth, mcSoutheast}) {
    if (low <= angle && angle <= low + kSectorDegrees) return sector;
    low += kSectorDegrees;
  }
  return mcEast;
}

}  // namespace orvane
