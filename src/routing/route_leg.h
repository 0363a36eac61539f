#pragma once

#include <string>

#include "geometry/geometry.h"
#include "platform/com/com_ptr.h"

namespace orvane {

/// What is told of a part of a route.
struct RouteLeg {
  DPoint start, end;
  double metres = 0;
  LONG seconds = 0;
  LONG turn_angle = 0;                   ///< Of the turn into it; 0 for the first.
  CompassDirection direction = mcNorth;  ///< In which it sets out.

  /// Makes it go on along the leg that follows it.
  void Append(const RouteLeg& next);
};

/// A whole road, or the piece of one at which a route begins or ends.
struct RouteSegmentRecord : RouteLeg {
  LONG road_index;
  ComPtr<IGeometry> geometry;  ///< Its points need not be in the order of travel.
};

/// Segments in a row that have the same name.
struct RouteStreetRecord : RouteLeg {
  std::string name;
};

/// The turn at `node`, in whole degrees: 0 straight on, positive to the right, 180 back.
LONG GetTurn(DPoint before, DPoint node, DPoint after);

/// Of a leg from `start` to `end` that sets out towards `next`. East when it ends where it starts.
CompassDirection GetCompassDirection(DPoint start, DPoint next, DPoint end);

}  // namespace orvane
