/*
 * Splits a PROJ.4 definition into terms for the projection, the ellipsoid, the datum shift and the
 * prime meridian, and converts points in place between the system's coordinates and radians from
 * Greenwich. Init reads the whole string before it settles the datum kind, since that depends on
 * several terms in whatever order they come. ToGeodetic and FromGeodetic run the same steps in
 * opposite order. The operations for a change of datum are built from the stored terms when first
 * asked for, so Init has to come first.
 */
#include "coordsys/proj4_transformer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "coordsys/epsg_tables.h"
#include "geometry/geodesic.h"
#include "server/number_text.h"

namespace orvane {
namespace {

// The tolerance of 1e-10 radians is about 0.6 mm on the ground.
bool IsAtPole(DPoint radians) { return std::abs(radians.y) >= std::numbers::pi / 2 - 1e-10; }

void Scale(std::span<DPoint> points, double factor) {
  for (DPoint& point : points) point = {point.x * factor, point.y * factor};
}

void MoveEast(std::span<DPoint> points, double angle) {
  if (angle == 0) return;
  for (DPoint& point : points) point.x += angle;
}

/// Removes the text up to and with the first separator, and returns it without.
std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view piece = text.substr(0, text.find(separator));
  // Without a separator the piece is the whole text, and the minimum keeps the removal within it:
  // "+south" cut at "=" gives that key and an empty value.
  text.remove_prefix(std::min(piece.size() + 1, text.size()));
  return piece;
}

double PrimeMeridianDegrees(std::string_view name_or_number) {
  const PrimeMeridianRow* row = FindPrimeMeridian(name_or_number);
  return row ? EPSGAngleToDD(row->longitude, row->unit) : ParseNumber(name_or_number);
}

const CProjOperation& Ensure(CProjOperation& operation, std::string_view name,
                             const std::string& terms) {
  // An operation that could not be made stays false and is tried again at the next call; one that
  // was made is kept.
  if (!operation) operation = CProjOperation("+proj=" + std::string(name) + ' ' + terms);
  return operation;
}

}  // namespace

bool CProj4Transformer::Init(std::string_view definition) {
  while (!definition.empty()) ReadTerm(TakeUntil(definition, ' '));
  // The blank at the end is the one ReadTerm appends, and a further "+a" or "+b" makes the
  // comparison fail.
  const bool on_wgs84 = ellipsoid_terms_ == "+ellps=WGS84 " || ellipsoid_terms_ == "+ellps=GRS80 ";
  if (datum_kind_ == DatumKind::kShifted && shift_terms_.empty() && on_wgs84) {
    datum_kind_ = DatumKind::kWgs84;
  }
  // Web maps take the latitudes of a sphere without a datum for those of WGS 84.
  geocentric_terms_ = ellipsoid_terms_;
  if (datum_kind_ == DatumKind::kEllipsoidOnly && axes_[0] > 0 && axes_[0] == axes_[1]) {
    datum_kind_ = DatumKind::kWgs84;
    // Only the geocentric step changes ellipsoid; the projection below is still computed on the
    // sphere.
    geocentric_terms_ = "+ellps=WGS84 ";
  }
  // PROJ gives them a huge but finite northing.
  poles_at_infinity_ = projection_name_ == "merc" || projection_name_ == "webmerc";
  if (projection_name_.empty()) return false;
  // For "longlat" projection_ stays empty, which tells the two conversions to change only degrees
  // and radians.
  return IsLatLong() || Ensure(projection_, projection_name_, projection_terms_ + ellipsoid_terms_);
}

// Terms are compared as text, so one ellipsoid given by name and by axes counts as two.
bool CProj4Transformer::HasSameDatum(const CProj4Transformer& other) const {
  return datum_kind_ == other.datum_kind_ && ellipsoid_terms_ == other.ellipsoid_terms_ &&
         shift_terms_ == other.shift_terms_;
}

bool CProj4Transformer::IsOnSameBody(const CProj4Transformer& other) const {
  // The ellipsoids that PROJ names are all of Earth, and Earth's differ by a few kilometres; those
  // of Venus, the nearest in size, by 326 km.
  constexpr double kEarth = 6378137, kSameBody = 50e3;
  const double a = axes_[0] > 0 ? axes_[0] : kEarth;
  const double b = other.axes_[0] > 0 ? other.axes_[0] : kEarth;
  return std::abs(a - b) < kSameBody;
}

bool CProj4Transformer::ToGeodetic(std::span<DPoint> points) const {
  if (!projection_) {
    Scale(points, kRadiansPerDegree);
  } else if (!projection_.Inverse(points)) {
    return false;
  }
  // With "+pm=10", a longitude of 5 degrees becomes 15 from Greenwich.
  MoveEast(points, prime_meridian_);
  return true;
}

bool CProj4Transformer::FromGeodetic(std::span<DPoint> points) const {
  MoveEast(points, -prime_meridian_);
  // One pole refuses the whole batch, whose longitudes have already been moved.
  if (poles_at_infinity_ && std::ranges::any_of(points, IsAtPole)) return false;
  if (projection_) return projection_.Forward(points);
  Scale(points, kDegreesPerRadian);
  return true;
}

const CProjOperation& CProj4Transformer::Geocentric() {
  return Ensure(geocentric_, "cart", geocentric_terms_);
}

const CProjOperation& CProj4Transformer::GeocentricOnWgs84() {
  return Ensure(geocentric_on_wgs84_, "cart", "+ellps=WGS84");
}

const CProjOperation& CProj4Transformer::ShiftToWgs84() {
  // The convention fixes the sign of the rotations; the other one would turn them the opposite
  // way.
  return Ensure(shift_to_wgs84_, "helmert", shift_terms_ + "+convention=position_vector");
}

void CProj4Transformer::ReadTerm(std::string_view term) {
  std::string_view value = term;
  const std::string_view key = TakeUntil(value, '=');
  if (key == "+proj") {
    projection_name_ = value;
  } else if (key == "+datum") {
    // NAD83 and WGS 84 are both shifted by nothing.
    datum_kind_ = value == "NAD27" ? DatumKind::kGridShift : DatumKind::kShifted;
  } else if (key == "+towgs84") {
    ReadShift(value);
  } else if (key == "+pm") {
    prime_meridian_ = PrimeMeridianDegrees(value) * kRadiansPerDegree;
  } else {
    // Terms not recognised above, such as "+units" or "+x_0", go to the projection for PROJ to
    // apply.
    const bool of_ellipsoid = key == "+ellps" || key == "+a" || key == "+b";
    (of_ellipsoid ? ellipsoid_terms_ : projection_terms_).append(term).append(" ");
    if (key == "+a" || key == "+b") axes_[key == "+b"] = ParseNumber(value);
  }
}

/// Values of 0 are left out, so that equal shifts have equal terms.
void CProj4Transformer::ReadShift(std::string_view values) {
  datum_kind_ = DatumKind::kShifted;
  // The keys follow the order of the values: "-87,0,-121,0,0,0,0" becomes "+x=-87 +z=-121 ".
  for (const char* key : {"+x=", "+y=", "+z=", "+rx=", "+ry=", "+rz=", "+s="}) {
    const std::string_view value = TakeUntil(values, ',');
    if (ParseNumber(value) != 0) shift_terms_.append(key).append(value).append(" ");
  }
}

}  // namespace orvane
