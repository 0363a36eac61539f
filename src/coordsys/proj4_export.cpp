// CCoordSysDef::ExportToProj4. Every term of the string is followed by one blank.

#include <cmath>

#include "coordsys/coord_sys_def.h"
#include "coordsys/epsg_tables.h"
#include "server/number_text.h"
#include "typelib/enumerations.h"

namespace orvane {
namespace {

using enum Projection;
using enum Slot;

std::string Number(double value) { return FormatNumber(value, std::chars_format::general, 16); }

/// Degrees within which two longitudes of a meridian are one: a tenth of a millimetre, more than
/// the rounding of a longitude that a text writes with fifteen digits.
constexpr double kSameMeridian = 1e-9;

std::string Term(std::string_view key, std::string_view value) {
  return '+' + std::string(key) + '=' + std::string(value) + ' ';
}

/// The terms that a projection's parameters make.
class CParameterTerms {
 public:
  explicit CParameterTerms(const CCoordSysDef& record) : record_(record) {}

  /// PROJ counts longitudes from the prime meridian that "+pm" names.
  double Value(Slot slot, double fallback = 0) const {
    const double value = record_.GetParameter(slot, fallback);
    return IsLongitudeParameter(slot) ? value - record_.prime_meridian : value;
  }

  std::string operator()(std::string_view key, Slot slot, double fallback = 0) const {
    return Term(key, Number(Value(slot, fallback)));
  }

  std::string Meridian() const { return (*this)("lon_0", kCentralMeridian); }
  std::string Origin() const { return (*this)("lat_0", kLatitudeOfOrigin) + Meridian(); }
  std::string Scale(std::string_view key = "k") const { return (*this)(key, kScaleFactor, 1); }

  /// Six decimals where they hold the value, as 0.999500 does; else the shortest exact text, so
  /// that 1.0000055 and 1.000006 stay apart.
  std::string ExactScale() const {
    const double scale = Value(kScaleFactor, 1);
    const std::string six = FormatNumber(scale, std::chars_format::fixed, 6);
    return Term("k", ParseNumber(six) == scale ? six : Number(scale));
  }

  std::string Parallels() const {
    return (*this)("lat_1", kStandardParallel1) + (*this)("lat_2", kStandardParallel2);
  }

  std::string TwoPoints() const {
    return (*this)("lon_1", kLongitudeOfPoint1) + (*this)("lat_1", kLatitudeOfPoint1) +
           (*this)("lon_2", kLongitudeOfPoint2) + (*this)("lat_2", kLatitudeOfPoint2);
  }

  std::string Center() const {
    return (*this)("lat_0", kLatitudeOfOrigin) + (*this)("lonc", kCentralMeridian);
  }

  std::string FalseOrigin() const {
    return (*this)("x_0", kFalseEasting) + (*this)("y_0", kFalseNorthing);
  }

 private:
  const CCoordSysDef& record_;
};

struct UtmZone {
  int number;
  bool north;
};

std::optional<UtmZone> GetUtmZone(const CCoordSysDef& record) {
  const CParameterTerms terms(record);
  const double northing = terms.Value(kFalseNorthing);
  const double meridian = terms.Value(kCentralMeridian);
  const double zone = (meridian + 183) / 6 + 1e-9;
  const bool is_zone =
      record.projection == kTransverseMercator && terms.Value(kLatitudeOfOrigin) == 0 &&
      terms.Value(kScaleFactor, 1) == 0.9996 && terms.Value(kFalseEasting) == 500000 &&
      (northing == 0 || northing == 1e7) && meridian >= -177.00001 && meridian <= 177.000001 &&
      zone >= 1 && zone - std::trunc(zone) < 1e-5;
  if (!is_zone) return std::nullopt;
  return UtmZone{static_cast<int>(zone), northing == 0};
}

/// PROJ ignores the scale factor beside a latitude of true scale, even when that is the equator.
std::string MercatorTerms(const CParameterTerms& terms) {
  const bool has_parallel = terms.Value(kLatitudeOfOrigin) != 0;
  return (has_parallel ? terms("lat_ts", kLatitudeOfOrigin) : "") + terms.Meridian() +
         terms.ExactScale();
}

std::string PolarTerms(const CParameterTerms& terms) {
  const double pole = terms.Value(kLatitudeOfOrigin) < 0 ? -90 : 90;
  return Term("lat_0", Number(pole)) + terms("lat_ts", kLatitudeOfOrigin, pole) + terms.Meridian() +
         terms.Scale();
}

std::string HotineTerms(const CCoordSysDef& record, const CParameterTerms& terms) {
  return terms.Center() + terms("alpha", kAzimuth) +
         (record.HasParameter(kRectifiedGridAngle) ? terms("gamma", kRectifiedGridAngle) : "") +
         (record.false_origin_is_natural ? "+no_uoff " : "") + terms.Scale();
}

/// ESRI names the parallel of a loximuthal central, OGC names it that of the origin.
std::string LoximuthalParallel(const CCoordSysDef& record, const CParameterTerms& terms) {
  const bool central = record.HasParameter(kCentralParallel);
  return terms("lat_1", central ? kCentralParallel : kLatitudeOfOrigin);
}

/// The projection's name and parameters, all but the false origin; empty when it has no template.
std::string ProjectionTemplate(const CCoordSysDef& record) {
  const CParameterTerms t(record);
  // clang-format off
  switch (record.projection) {
    case kTransverseMercator:
    case kGaussKruger:
    case kTransverseMercatorSouth: return "tmerc " + t.Origin() + t.ExactScale();
    case kMercator:             return "merc " + MercatorTerms(t);
    case kObliqueStereographic:
    case kStereographic:        return "stere " + t.Origin() + t.ExactScale();
    case kPolarStereographic:   return "stere " + PolarTerms(t);
    case kCylindricalEqualArea: return "cea " + t.Meridian() + t("lat_ts", kStandardParallel1);
    case kCassini:              return "cass " + t.Origin();
    case kNewZealandMapGrid:    return "nzmg " + t.Origin();
    case kEquirectangular:      return "eqc " + t("lat_ts", kLatitudeOfOrigin) + t.Meridian();
    case kGnomonic:             return "gnom " + t.Origin();
    case kOrthographic:         return "ortho " + t.Origin();
    case kLambertAzimuthal:     return "laea " + t.Origin();
    case kAzimuthalEquidistant: return "aeqd " + t.Origin();
    case kEquidistantConic:     return "eqdc " + t.Origin() + t.Parallels();
    case kMillerCylindrical:    return "mill " + t.Origin();
    case kMollweide:            return "moll " + t.Meridian();
    case kEckertI:              return "eck1 " + t.Meridian();
    case kEckertII:             return "eck2 " + t.Meridian();
    case kEckertIII:            return "eck3 " + t.Meridian();
    case kEckertIV:             return "eck4 " + t.Meridian();
    case kEckertV:              return "eck5 " + t.Meridian();
    case kEckertVI:             return "eck6 " + t.Meridian();
    case kPolyconic:            return "poly " + t.Origin();
    case kAlbers:               return "aea " + t.Parallels() + t.Origin();
    case kRobinson:             return "robin " + t.Meridian();
    case kVanDerGrinten:        return "vandg " + t.Meridian();
    case kSinusoidal:           return "sinu " + t.Meridian();
    case kGallStereographic:    return "gall " + t.Meridian();
    case kLambertConic2SP:
    case kLambertConicBelgium:  return "lcc " + t.Parallels() + t.Origin();
    case kLambertConic1SP:      return "lcc " + t("lat_1", kLatitudeOfOrigin) + t.Origin() +
                                       t.Scale("k_0");
    case kHotine:
    case kHotineAzimuthNaturalOrigin: return "omerc " + HotineTerms(record, t);
    case kPseudoMercator:       return "webmerc " + t.Meridian();
    case kHotineTwoPoint:       return "omerc " + t("lat_0", kLatitudeOfOrigin) + t.TwoPoints() +
                                       t.Scale();
    case kKrovak:               return "krovak " + t("lat_0", kLatitudeOfCenter) +
                                       t("lon_0", kLongitudeOfCenter) + t("alpha", kAzimuth) +
                                       t.Scale();
    case kSwissOblique:         return "omerc " + t.Center();
    case kWinkelI:              return "wink1 " + t("lat_ts", kStandardParallel1) + t.Meridian();
    case kWinkelII:             return "wink2 " + t("lat_1", kStandardParallel1) + t.Meridian();
    case kQuarticAuthalic:      return "qua_aut " + t.Meridian();
    case kLoximuthal:           return "loxim " + LoximuthalParallel(record, t) + t.Meridian();
    case kBonne:                return "bonne " + t("lat_1", kStandardParallel1) + t.Meridian();
    case kTwoPointEquidistant:  return "tpeqd " + t.Meridian() + t.TwoPoints();
    default:                    return "";
  }
  // clang-format on
}

/// The transverse Mercator south orientated counts west and south whatever its text declares.
std::string AxesTerm(const CCoordSysDef& record) {
  const std::string_view axes = record.projection == kTransverseMercatorSouth ? "ws" : record.axes;
  return axes == "en" ? "" : Term("axis", std::string(axes) + 'u');
}

std::string ProjectionPiece(const CCoordSysDef& record) {
  if (record.IsGeographic()) return "+proj=longlat ";
  if (const std::optional<UtmZone> zone = GetUtmZone(record)) {
    return "+proj=utm " + Term("zone", std::to_string(zone->number)) +
           (zone->north ? "" : "+south ") + AxesTerm(record);
  }
  const std::string terms = ProjectionTemplate(record);
  if (terms.empty()) return "";
  const bool on_authalic_sphere =
      record.projection == kMillerCylindrical || record.projection == kVanDerGrinten;
  return "+proj=" + terms + CParameterTerms(record).FalseOrigin() +
         (on_authalic_sphere ? "+R_A " : "") + AxesTerm(record);
}

struct NamedEllipsoid {
  std::string_view name;
  double semi_major, inverse_flattening;
  double flattening_tolerance = 1e-4;
};

// PROJ's "clrk80" has another flattening than Clarke's of 1880 in EPSG's tables, so that one
// is written by its axes.
constexpr NamedEllipsoid kNamedEllipsoids[] = {
    {"krass", 6378245.0, 298.3},
    {"intl", 6378388.0, 297.0},
    {"aust_SA", 6378160.0, 298.25},
    {"bessel", 6377397.155, 299.1528128},
    {"bess_nam", 6377483.865, 299.1528128},
    {"GRS67", 6378160.0, 298.247167427},
    {"GRS80", 6378137.0, 298.257222101, 1e-6},
    {"clrk66", 6378206.4, 294.9786982},
    {"mod_airy", 6377340.189, 299.3249646},
    {"airy", 6377563.396, 299.3249646},
    {"helmert", 6378200.0, 298.3},
    {"fschr60m", 6378155.0, 298.3},
    {"evrstSS", 6377298.556, 300.8017},
    {"WGS60", 6378165.0, 298.3},
    {"WGS66", 6378145.0, 298.25},
    {"WGS72", 6378135.0, 298.26},
    {"WGS84", 6378137.0, 298.257223563, 1e-6},
};

std::string EllipsoidPiece(const CCoordSysDef& record) {
  for (const auto& [name, semi_major, inverse_flattening, tolerance] : kNamedEllipsoids) {
    if (std::abs(record.semi_major - semi_major) < 0.01 &&
        std::abs(record.inverse_flattening - inverse_flattening) < tolerance) {
      return Term("ellps", name);
    }
  }
  if (record.datum_code == kDatumNad27) return "+ellps=clrk66 ";
  if (record.datum_code == kDatumNad83) return "+ellps=GRS80 ";
  return Term("a", Number(record.semi_major)) + Term("b", Number(record.GetSemiMinor()));
}

/// A shift that the definition gives holds whatever the datum's name, as it does for PROJ: the
/// name alone says how NAD27, NAD83 and WGS 84 lie.
std::string DatumPiece(const CCoordSysDef& record) {
  if (record.shift) {
    std::string values = Number(record.shift->values[0]);
    for (int i = 1; i < record.shift->count; ++i) values += ',' + Number(record.shift->values[i]);
    return Term("towgs84", values);
  }
  if (record.datum_code == kDatumNad27) return "+datum=NAD27 ";
  if (record.datum_code == kDatumNad83) return "+datum=NAD83 ";
  if (record.datum_code == kDatumWgs84) return "+datum=WGS84 ";
  return "";
}

/// The meridian's name stands for the tables' longitude of it, so it is written only where that is
/// the record's: a text may give a meridian of that name another longitude, as EPSG has corrected
/// some. Other longitudes, and meridians without a name of one word, are written as numbers.
std::string PrimeMeridianPiece(const CCoordSysDef& record) {
  const PrimeMeridianRow* row = FindPrimeMeridian(record.prime_meridian_code);
  const bool named =
      row && row->name.find(' ') == std::string_view::npos &&
      std::abs(EPSGAngleToDD(row->longitude, row->unit) - record.prime_meridian) < kSameMeridian;
  return Term("pm", named ? std::string(row->name) : Number(record.prime_meridian));
}

std::string UnitsPiece(const CCoordSysDef& record) {
  if (record.IsGeographic()) return "";
  const double metres = record.linear_unit;
  const LONG code = record.linear_unit_code;
  const std::pair<bool, std::string_view> units[] = {
      {metres == 1, "m"},     {metres == 1000, "km"},          {metres == 0.0254, "in"},
      {code == mcFoot, "ft"}, {metres == 0.9144, "yd"},        {metres == 0.001, "mm"},
      {metres == 0.01, "cm"}, {code == mcSurveyFoot, "us-ft"}, {code == mcNauticalMile, "kmi"},
      {code == mcMile, "mi"},
  };
  for (const auto& [matches, name] : units) {
    if (matches) return Term("units", name);
  }
  return Term("to_meter", Number(metres));
}

}  // namespace

std::optional<std::string> CCoordSysDef::ExportToProj4() const {
  if (is_local) return std::nullopt;
  return ProjectionPiece(*this) + EllipsoidPiece(*this) + DatumPiece(*this) +
         PrimeMeridianPiece(*this) + UnitsPiece(*this) + "+no_defs ";
}

}  // namespace orvane
