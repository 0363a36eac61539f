#pragma once

#include <string>
#include <string_view>

#include "coordsys/proj_operation.h"
#include "server/ref_counted.h"

namespace orvane {

enum class DatumKind {
  kEllipsoidOnly,  ///< Nothing is known of where it lies.
  kShifted,        ///< Three or seven parameters lead to WGS 84.
  kGridShift,      ///< Only a grid would, and we apply none.
  kWgs84,
};

/// One system's half of a transformation, made from its PROJ.4 definition string.
///
/// PROJ is given the projection alone. The datum and the prime meridian are kept from it, so that
/// it never chooses a datum operation or looks for a grid; `CCoordTransform` takes those steps. A
/// geographic system therefore needs nothing of PROJ until its datum has to be changed.
class CProj4Transformer : public CRefCounted<> {
 public:
  /// False when PROJ refuses the definition. Called once.
  bool Init(std::string_view definition);

  bool IsLatLong() const { return projection_name_ == "longlat"; }
  DatumKind datum_kind() const { return datum_kind_; }
  bool HasSameDatum(const CProj4Transformer& other) const;
  /// Whether both lie on one body: Earth, or another planet or moon. No way leads between two.
  bool IsOnSameBody(const CProj4Transformer& other) const;
  double prime_meridian() const { return prime_meridian_; }

  /// Between the system's coordinates and radians counted from Greenwich.
  bool ToGeodetic(std::span<DPoint> points) const;
  bool FromGeodetic(std::span<DPoint> points) const;

  /// The steps of a change of datum, made when first asked for; false when PROJ refuses them.
  /// Forward, they lead from geodetic to geocentric coordinates, and from there to WGS 84.
  const CProjOperation& Geocentric();
  const CProjOperation& GeocentricOnWgs84();
  const CProjOperation& ShiftToWgs84();

 private:
  void ReadTerm(std::string_view term);
  void ReadShift(std::string_view values);

  std::string projection_name_;
  std::string projection_terms_, ellipsoid_terms_, shift_terms_;
  std::string geocentric_terms_;  ///< The ellipsoid of the datum.
  double axes_[2] = {0, 0};       ///< Semi-major and semi-minor, where the definition gives them.
  DatumKind datum_kind_ = DatumKind::kEllipsoidOnly;
  double prime_meridian_ = 0;  ///< Radians east of Greenwich.
  bool poles_at_infinity_ = false;
  CProjOperation projection_, geocentric_, geocentric_on_wgs84_, shift_to_wgs84_;
};

}  // namespace orvane
