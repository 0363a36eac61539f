#pragma once

#include <span>

#include "geometry/dpoint.h"

// Tests on rings and chains of points. Each is taken as closed, whether or not its last point
// repeats its first, and what it winds around is inside. Nothing here has a tolerance.

namespace orvane {

enum class RingSide { kOutside, kBoundary, kInside };

/// A ring of one point has that point inside it.
RingSide PointInRing(std::span<const DPoint> ring, DPoint point);

/// Whether two chains meet, or one lies inside the other.
bool ShapesIntersect(std::span<const DPoint> a, std::span<const DPoint> b);

/// Whether a line lies in a ring or on it. Only the line's points are asked: it may leave a
/// concave ring between two of them.
bool PolylineInsidePolygon(std::span<const DPoint> ring, std::span<const DPoint> line);

enum class Orientation { kDegenerate, kCounterClockwise, kClockwise };

Orientation RingOrientation(std::span<const DPoint> ring);

}  // namespace orvane
