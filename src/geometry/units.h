#pragma once

#include <optional>

#include "geometry/geodesic.h"
#include "platform/system/types.h"

// Units are EPSG codes: those of `MeasureUnit`, and two more for the degree that geographic
// coordinate systems carry. An unknown code counts as the metre.

namespace orvane {

/// Metres per unit. An angular unit is measured on the ground: from west to east at `at` when that
/// is a longitude and a latitude, or else along a great circle.
double GetUnitFactor(LONG unit, std::optional<DPoint> at = std::nullopt);

/// The same, with an angular unit measured from south to north.
double GetUnitFactorAt(LONG unit, std::optional<DPoint> at);

/// Converts by `GetUnitFactor`.
double ConvertUnits(double value, LONG from, LONG to, std::optional<DPoint> at = std::nullopt);

/// The first unit that is exactly so many metres or radians.
LONG FindUnitByFactor(double factor, LONG fallback);

/// The units of speeds and of distances over the earth. Their factors are rounded (a mile is 1609
/// metres), and stored networks depend on that.
enum class DistanceUnit { kMiles, kKilometres, kFeet, kMetres };

double ConvertDistanceIndexed(double value, DistanceUnit from, DistanceUnit to);

/// `GeodesicDistance` in another unit.
double PointDistance(DPoint a, DPoint b, DistanceUnit unit);

}  // namespace orvane
