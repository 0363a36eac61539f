/*
 * Turns rows of the compiled-in EPSG tables into a CCoordSysDef. ImportFromEpsg finds the row for
 * a code; a geographic row is copied by SetGeogCSFromRow, and a projected one by EpsgSetProjCS,
 * which fills in its geographic base first and then adds the projection. Each projection method
 * names a list of parameters that says which EPSG parameter goes into which slot of the record.
 * FindDatumShift uses the same rows the other way round, to find a shift for a datum known by its
 * codes.
 */
#include "coordsys/epsg_import.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "coordsys/epsg_tables.h"
#include "geometry/geodesic.h"

namespace orvane {
namespace {

using enum Projection;
using enum Slot;

constexpr LONG kGeocentricTranslations = 9603;
constexpr LONG kPositionVector = 9606;
constexpr LONG kCoordinateFrameRotation = 9607;
constexpr LONG kHotineFromNaturalOrigin = 9812;
constexpr LONG kKrovakMethod = 9819;

/// An EPSG parameter, and where the record keeps it.
struct Parameter {
  LONG code;
  Slot slot;
  // Taken when the row does not list the parameter. Scale factors need 1 and the rectified grid
  // angle 90, since 0 would be a real and very different value.
  double fallback = 0;
};

// clang-format off
constexpr Parameter kNaturalOrigin[] = {
    {8801, kLatitudeOfOrigin}, {8802, kCentralMeridian},
    {8806, kFalseEasting}, {8807, kFalseNorthing}};
constexpr Parameter kScaledNaturalOrigin[] = {
    {8801, kLatitudeOfOrigin}, {8802, kCentralMeridian}, {8805, kScaleFactor, 1},
    {8806, kFalseEasting}, {8807, kFalseNorthing}};
constexpr Parameter kFalseOrigin[] = {
    {8821, kLatitudeOfOrigin}, {8822, kCentralMeridian},
    {8826, kFalseEasting}, {8827, kFalseNorthing}};
constexpr Parameter kTwoParallels[] = {
    {8823, kStandardParallel1}, {8824, kStandardParallel2},
    {8821, kLatitudeOfOrigin}, {8822, kCentralMeridian},
    {8826, kFalseEasting}, {8827, kFalseNorthing}};
constexpr Parameter kObliqueLine[] = {
    {8811, kLatitudeOfCenter}, {8812, kLongitudeOfCenter}, {8813, kAzimuth},
    {8814, kRectifiedGridAngle, 90}, {8815, kScaleFactor, 1},
    {8806, kFalseEasting}, {8807, kFalseNorthing}};
// Fills the same slots as kObliqueLine, but the false easting and northing come from 8816 and 8817
// instead of 8806 and 8807.
constexpr Parameter kObliqueLineFromCenter[] = {
    {8811, kLatitudeOfCenter}, {8812, kLongitudeOfCenter}, {8813, kAzimuth},
    {8814, kRectifiedGridAngle, 90}, {8815, kScaleFactor, 1},
    {8816, kFalseEasting}, {8817, kFalseNorthing}};
constexpr Parameter kObliqueCone[] = {
    {8811, kLatitudeOfCenter}, {8812, kLongitudeOfCenter}, {8813, kAzimuth},
    {8818, kPseudoStandardParallel1}, {8819, kScaleFactor, 1},
    {8816, kFalseEasting}, {8817, kFalseNorthing}};
constexpr Parameter kCenter[] = {
    {8801, kLatitudeOfCenter}, {8802, kLongitudeOfCenter},
    {8806, kFalseEasting}, {8807, kFalseNorthing}};
// Differs from kCenter only in the codes under which the centre is stored.
constexpr Parameter kSphericalCenter[] = {
    {8828, kLatitudeOfCenter}, {8829, kLongitudeOfCenter},
    {8806, kFalseEasting}, {8807, kFalseNorthing}};
// clang-format on

struct Method {
  LONG code;
  Projection projection;
  std::span<const Parameter> parameters;
};

// Several codes may share a projection and differ in their parameters alone. FindMethod walks the
// table from the top, so the order of the rows does not matter as long as each code appears once.
constexpr Method kMethods[] = {
    {9801, kLambertConic1SP, kScaledNaturalOrigin},
    {9802, kLambertConic2SP, kTwoParallels},
    {9803, kLambertConicBelgium, kTwoParallels},
    {9804, kMercator, kScaledNaturalOrigin},
    {9805, kMercator, kScaledNaturalOrigin},
    {9806, kCassini, kNaturalOrigin},
    {9807, kTransverseMercator, kScaledNaturalOrigin},
    {9808, kTransverseMercatorSouth, kScaledNaturalOrigin},
    {9809, kStereographic, kScaledNaturalOrigin},
    {9810, kPolarStereographic, kScaledNaturalOrigin},
    {9811, kNewZealandMapGrid, kNaturalOrigin},
    {9812, kHotine, kObliqueLine},
    {9813, kHotine, kObliqueLine},
    {9814, kHotine, kObliqueLine},
    {9815, kHotine, kObliqueLineFromCenter},
    {9816, kTunisiaMiningGrid, kFalseOrigin},
    {9817, kLambertConic1SP, kScaledNaturalOrigin},
    {9818, kPolyconic, kNaturalOrigin},
    {9819, kKrovak, kObliqueCone},
    {9820, kLambertAzimuthal, kCenter},
    {9821, kLambertAzimuthal, kSphericalCenter},
};

const Method* FindMethod(LONG code) {
  for (const Method& method : kMethods) {
    if (method.code == code) return &method;
  }
  return nullptr;
}

void SetEllipsoid(CCoordSysDef& record, const EllipsoidRow& row) {
  const double factor = EPSGGetUOMLengthInfo(row.unit).value_or(1);
  const double a = row.semi_major * factor, b = row.semi_minor * factor;
  record.semi_major = a;
  record.inverse_flattening = row.inverse_flattening;
  // Rows may give both axes instead of a flattening. With a = 300 and b = 299 this is -1 /
  // (299/300 - 1) = 300. Equal axes keep 0, which stands for a sphere and avoids a division by
  // zero.
  if (row.inverse_flattening == 0 && a != b) record.inverse_flattening = -1 / (b / a - 1);
}

std::optional<DatumShift> GetShift(const GeogCSRow& row) {
  const auto [dx, dy, dz, rx, ry, rz, ds] = row.shift;
  switch (row.shift_method) {
    case kGeocentricTranslations:
      return DatumShift{row.shift, 3};
    case kPositionVector:
      return DatumShift{row.shift, 7};
    case kCoordinateFrameRotation:
      // The coordinate frame convention turns the axes instead of the position vector, so its
      // rotations have the opposite sign. The record keeps the position vector form, and an rx of
      // 0.5 is stored as -0.5.
      return DatumShift{{dx, dy, dz, -rx, -ry, -rz, ds}, 7};
    default:
      return std::nullopt;
  }
}

bool SetGeogCSFromRow(CCoordSysDef& record, const GeogCSRow& row) {
  const PrimeMeridianRow* meridian = FindPrimeMeridian(row.prime_meridian);
  const EllipsoidRow* ellipsoid = FindEllipsoid(row.ellipsoid);
  const std::optional<double> degrees = EPSGGetUOMAngleInfo(row.unit);
  // Checked before the first write, so a failure here leaves the record as it was.
  if (!meridian || !ellipsoid) return false;
  record.geographic_code = row.code;
  record.datum_code = row.datum;
  record.prime_meridian_code = meridian->code;
  record.prime_meridian = EPSGAngleToDD(meridian->longitude, meridian->unit);
  // An unknown angular unit does not fail the import: its code becomes 0 and the unit counts as
  // one degree.
  record.angular_unit_code = degrees ? row.unit : 0;
  record.angular_unit = degrees.value_or(1) * kRadiansPerDegree;
  record.shift = GetShift(row);
  SetEllipsoid(record, *ellipsoid);
  return true;
}

/// In degrees or metres. EPSG numbers its lengths from 9001, angles from 9101 and scales from 9201.
double EPSGGetParam(const ProjCSRow& row, const Parameter& parameter) {
  for (const auto& [code, unit, value] : row.parameters) {
    if (code != parameter.code) continue;
    // The number of the unit decides the conversion: below 9100 the value is scaled to metres,
    // below 9200 it is an angle turned into degrees, and above that it is a plain number. A scale
    // of 0.9996 in unit 9201 comes back unchanged.
    if (unit < 9100) return value * EPSGGetUOMLengthInfo(unit).value_or(1);
    return unit < 9200 ? EPSGAngleToDD(value, unit) : value;
  }
  return parameter.fallback;
}

bool EpsgSetProjCS(CCoordSysDef& record, const ProjCSRow& row) {
  const GeogCSRow* base = FindGeogCS(row.base);
  const Method* method = FindMethod(row.method);
  const std::optional<double> metres = EPSGGetUOMLengthInfo(row.unit);
  // SetGeogCSFromRow stands last because it writes to the record; the lookups before it must have
  // succeeded.
  if (!base || !method || !metres || !SetGeogCSFromRow(record, *base)) return false;
  // Has to follow the base system, whose ellipsoid it replaces. The datum shift of the base stays
  // in force.
  if (const EllipsoidRow* own = FindEllipsoid(row.own_ellipsoid)) SetEllipsoid(record, *own);
  record.projected_code = row.code;
  record.linear_unit_code = row.unit;
  record.linear_unit = *metres;
  record.projection = method->projection;
  record.false_origin_is_natural = row.method == kHotineFromNaturalOrigin;
  if (row.method == kKrovakMethod) record.axes = "sw";  // EPSG's Krovak counts south, then west.
  for (const Parameter& parameter : method->parameters) {
    // The tables count longitudes from the system's own prime meridian, the record from Greenwich.
    // A central meridian of 1 with a prime meridian at 2.5 is stored as 3.5. This needs the prime
    // meridian that SetGeogCSFromRow has set.
    const double meridian = IsLongitudeParameter(parameter.slot) ? record.prime_meridian : 0;
    record.SetParameter(parameter.slot, EPSGGetParam(row, parameter) + meridian);
  }
  return true;
}

bool IsSameShift(const std::optional<DatumShift>& a, const std::optional<DatumShift>& b) {
  return a.has_value() == b.has_value() && (!a || (a->count == b->count && a->values == b->values));
}

}  // namespace

std::optional<DatumShift> FindDatumShift(std::span<const LONG> datums, const CCoordSysDef& record) {
  // The outer optional tells whether a system has matched at all, the inner one whether that
  // system has a shift. Without the distinction, a match without a shift could not contradict a
  // later one that has it.
  std::optional<std::optional<DatumShift>> found;
  for (const GeogCSRow& row : AllGeogCS()) {
    CCoordSysDef system;
    if (std::ranges::find(datums, row.datum) == datums.end() || !SetGeogCSFromRow(system, row)) {
      continue;
    }
    // Gives WGS 84 an explicit shift of nothing, so that the result differs from a datum whose
    // shift is unknown.
    if (row.datum == kDatumWgs84) system.shift = DatumShift{};
    // ESRI gives a datum one name whatever meridian its longitudes start from.
    const bool matches = std::abs(system.semi_major - record.semi_major) < 0.01 &&
                         std::abs(system.inverse_flattening - record.inverse_flattening) < 1e-4;
    if (!matches) continue;
    // Two matching systems with different shifts leave no way to choose, so the answer is none.
    if (found && !IsSameShift(*found, system.shift)) return std::nullopt;
    found = system.shift;
  }
  return found.value_or(std::nullopt);
}

bool ImportFromEpsg(CCoordSysDef& record, LONG code) {
  // WKT rows come first, so a code found there does not reach the other tables.
  if (const WktRow* wkt = FindWkt(code)) return record.FromWkt(wkt->text);
  const GeogCSRow* geographic = FindGeogCS(code);
  const ProjCSRow* projected = FindProjCS(code);
  if (!geographic && !projected) return false;
  // Only after the lookups, since an unknown code must leave the record untouched.
  record.Reset();
  const bool imported =
      geographic ? SetGeogCSFromRow(record, *geographic) : EpsgSetProjCS(record, *projected);
  // A row that could not be imported leaves the system local, which keeps it out of every
  // transformation.
  record.is_local = !imported;
  return imported;
}

}  // namespace orvane
