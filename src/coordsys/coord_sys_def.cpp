/*
 * Stores projection parameters in the system's own units and converts them to metres or degrees
 * from Greenwich on the way out, and back on the way in. Reads go through one look-up, which falls
 * back on synonyms.
 */
#include "coordsys/coord_sys_def.h"

#include <cmath>

#include "geometry/geodesic.h"

namespace orvane {

using enum Slot;

bool IsLongitudeParameter(Slot slot) {
  return slot == kLongitudeOfOrigin || slot == kCentralMeridian || slot == kLongitudeOfPoint1 ||
         slot == kLongitudeOfPoint2 || slot == kLongitudeOfCenter;
}

double CCoordSysDef::GetParameterRaw(Slot slot, double fallback) const {
  return FindParameter(slot).value_or(fallback);
}

void CCoordSysDef::StoreParameter(Slot slot, std::optional<double> value) {
  parameters_[static_cast<size_t>(slot)] = value;
}

// With degrees as the unit and a prime meridian of 2.5, a stored longitude of 3 gives 5.5, and
// SetParameter turns 5.5 back into 3. The fallback is converted too, so it is in stored units.
double CCoordSysDef::GetParameter(Slot slot, double fallback) const {
  return GetParameterRaw(slot, fallback) * UnitFactor(slot) + Offset(slot);
}

void CCoordSysDef::SetParameter(Slot slot, double value) {
  StoreParameter(slot, (value - Offset(slot)) / UnitFactor(slot));
}

double CCoordSysDef::GetAngularUnit() const {
  return angular_unit > 0 ? angular_unit : kRadiansPerDegree;
}

// An inverse flattening of 300 and a semi-major axis of 6,000,000 give 5,980,000; zero marks a
// sphere and must not be divided by.
double CCoordSysDef::GetSemiMinor() const {
  if (std::abs(inverse_flattening) < 1e-12) return semi_major;
  return (1 - 1 / inverse_flattening) * semi_major;
}

std::optional<double> CCoordSysDef::FindParameter(Slot slot) const {
  if (IsGeographic()) return std::nullopt;
  if (const auto& value = parameters_[static_cast<size_t>(slot)]) return value;
  // The synonyms lead one way only, so the recursion ends.
  switch (slot) {
    case kLatitudeOfOrigin:
      return FindParameter(kLatitudeOfCenter);
    case kLatitudeOfCenter:
      return FindParameter(kStandardParallel1);
    case kCentralMeridian:
      return FindParameter(kLongitudeOfCenter);
    case kLongitudeOfCenter:
      return FindParameter(kLongitudeOfOrigin);
    default:
      return std::nullopt;
  }
}

/// Metres or degrees per stored unit.
double CCoordSysDef::UnitFactor(Slot slot) const {
  if (slot == kFalseEasting || slot == kFalseNorthing) return linear_unit;
  if (slot == kCentralParallel || slot == kScaleFactor || slot == kPseudoStandardParallel1)
    return 1;
  // Snapping to 1 keeps rounding in the unit from altering values given in degrees.
  const double degrees = GetAngularUnit() * kDegreesPerRadian;
  return std::abs(degrees - 1) < 1e-9 ? 1 : degrees;
}

}  // namespace orvane
