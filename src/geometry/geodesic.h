#pragma once

#include "geometry/dpoint.h"

// Distances over the earth. Points are longitude and latitude in degrees.

namespace orvane {

inline constexpr double kDegreesPerRadian = 57.29577951308232;
inline constexpr double kRadiansPerDegree = 0.017453292519943295;

constexpr bool IsLatLongPoint(DPoint point) {
  return -180 <= point.x && point.x <= 180 && -90 <= point.y && point.y <= 90;
}

/// Metres on the ellipsoid, by the approximation of Andoyer and Lambert.
double GeodesicDistance(DPoint a, DPoint b);

/// Metres along a great circle of the sphere whose radius is 6,370,997 m.
double ArcDegreesToMetres(double degrees);

}  // namespace orvane
