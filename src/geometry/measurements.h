#pragma once

#include <optional>
#include <span>

#include "geometry/geometry.h"

// Lengths, areas and centroids in the plane, in map units. A ring is closed by its data: no
// closing segment is added.

namespace orvane {

double PlanarPolylineLength(std::span<const DPoint> line);

/// The length of all parts, whatever the type.
double GetShapeLength(const IGeometry& geometry);

/// The same for lines and polygons, holes included; 0 for other types.
double GetShapeLengthOrPerimeter(const IGeometry& geometry);

/// Positive for a clockwise ring, negative for a counter-clockwise one.
double RingSignedArea(std::span<const DPoint> ring);

/// The sum of a polygon's signed areas, so holes subtract; 0 for other types.
double GetShapeArea(const IGeometry& geometry);

/// Of a line, the point halfway along it; of a polygon, the centre of its area; of one point,
/// itself; of several, the centre of the area that those of the first part enclose in their order.
/// Nothing where there are no points, or no area that rounding can tell from none.
std::optional<DPoint> GetShapeCentroid(const IGeometry& geometry);

}  // namespace orvane
