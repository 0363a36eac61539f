#pragma once

#include <optional>

#include "geometry/geometry.h"
#include "geometry/segment.h"

// From a point to a geometry, in the plane. Nothing here allocates.

namespace orvane {

/// The distance to a geometry that has nothing to measure to.
inline constexpr double kNoDistance = -1;

/// To the nearest point, line or ring. 0 inside a polygon, and for a polygon that lacks a ring's
/// points; `kNoDistance` for a null shape, for no points and for a line without a segment.
double DistanceToShape(DPoint point, const IGeometry& geometry);

/// The nearest point on the segments of all parts, the first of equally near ones.
/// Nothing when there is no segment.
std::optional<NearestPoint> NearestPointOnGeometry(DPoint point, const IGeometry& geometry);

}  // namespace orvane
