/*
 * Answers questions about a coordinate system from its parsed well-known text: projection,
 * parameters, axes, datum, prime meridian and units. The constructor puts the tree in order once;
 * after that each getter searches it afresh and changes nothing, so they can be called in any
 * order. The tables bring the OGC and ESRI spellings together in one code, and numbers fall back
 * to defaults when their node is missing. The string views returned point into the tree or at
 * literals, so they must not outlive the object.
 */
#include "coordsys/wkt_spatial_ref.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "coordsys/epsg_tables.h"
#include "geometry/geodesic.h"
#include "geometry/units.h"
#include "platform/system/ascii.h"
#include "platform/system/saturate.h"
#include "server/number_text.h"
#include "typelib/enumerations.h"

namespace orvane {
namespace {

using enum Projection;
using enum Slot;

template <class Value>
struct Named {
  std::string_view name;
  Value value;
};

// Several spellings lead to one code. Where that loses a difference, the getters look further: a
// plain Lambert_Conformal_Conic counts as the two-parallel cone until its parameters say
// otherwise.
constexpr Named<Projection> kProjectionNames[] = {
    {"Albers", kAlbers},
    {"Albers_Conic_Equal_Area", kAlbers},
    {"Azimuthal_Equidistant", kAzimuthalEquidistant},
    {"Bonne", kBonne},
    {"Cassini", kCassini},
    {"Cassini_Soldner", kCassini},
    {"Cylindrical_Equal_Area", kCylindricalEqualArea},
    {"Double_Stereographic", kObliqueStereographic},
    {"Eckert_I", kEckertI},
    {"Eckert_II", kEckertII},
    {"Eckert_III", kEckertIII},
    {"Eckert_IV", kEckertIV},
    {"Eckert_V", kEckertV},
    {"Eckert_VI", kEckertVI},
    {"Equidistant_Conic", kEquidistantConic},
    {"Equidistant_Cylindrical", kEquirectangular},
    {"Equirectangular", kEquirectangular},
    {"Gall_Stereographic", kGallStereographic},
    {"Gauss_Kruger", kGaussKruger},
    {"Gnomonic", kGnomonic},
    {"Hotine_Oblique_Mercator", kHotine},
    {"Hotine_Oblique_Mercator_Azimuth_Center", kHotine},
    {"Hotine_Oblique_Mercator_Azimuth_Natural_Origin", kHotineAzimuthNaturalOrigin},
    {"Hotine_Oblique_Mercator_Two_Point_Natural_Origin", kHotineTwoPoint},
    {"Krovak", kKrovak},
    {"Lambert_Azimuthal_Equal_Area", kLambertAzimuthal},
    {"Lambert_Conformal_Conic", kLambertConic2SP},
    {"Lambert_Conformal_Conic_1SP", kLambertConic1SP},
    {"Lambert_Conformal_Conic_2SP", kLambertConic2SP},
    {"Lambert_Conformal_Conic_2SP_Belgium", kLambertConicBelgium},
    {"Loximuthal", kLoximuthal},
    {"Mercator", kMercator},
    {"Mercator_1SP", kMercator},
    {"Mercator_2SP", kMercator},
    {"Mercator_Auxiliary_Sphere", kPseudoMercator},
    {"Miller_Cylindrical", kMillerCylindrical},
    {"Mollweide", kMollweide},
    {"New_Zealand_Map_Grid", kNewZealandMapGrid},
    {"Oblique_Mercator", kHotine},
    {"Oblique_Stereographic", kObliqueStereographic},
    {"Orthographic", kOrthographic},
    {"Plate_Carree", kEquirectangular},
    {"Polar_Stereographic", kPolarStereographic},
    {"Polyconic", kPolyconic},
    {"Popular_Visualisation_Pseudo_Mercator", kPseudoMercator},
    {"Quartic_Authalic", kQuarticAuthalic},
    {"Rectified_Skew_Orthomorphic_Center", kHotine},
    {"Rectified_Skew_Orthomorphic_Natural_Origin", kHotineAzimuthNaturalOrigin},
    {"Robinson", kRobinson},
    {"Sinusoidal", kSinusoidal},
    {"Stereographic", kStereographic},
    {"Stereographic_North_Pole", kPolarStereographic},
    {"Stereographic_South_Pole", kPolarStereographic},
    {"Swiss_Oblique_Cylindrical", kSwissOblique},
    {"Transverse_Mercator", kTransverseMercator},
    {"Transverse_Mercator_South_Orientated", kTransverseMercatorSouth},
    {"Tunisia_Mining_Grid", kTunisiaMiningGrid},
    {"Two_Point_Equidistant", kTwoPointEquidistant},
    {"Van_der_Grinten_I", kVanDerGrinten},
    {"VanDerGrinten", kVanDerGrinten},
    {"Winkel_I", kWinkelI},
    {"Winkel_II", kWinkelII},
};

/// A slot takes the first of its names that the text has.
constexpr Named<Slot> kParameterNames[] = {
    {"standard_parallel_1", kStandardParallel1},
    {"standard_parallel_2", kStandardParallel2},
    {"longitude_of_origin", kLongitudeOfOrigin},
    {"latitude_of_origin", kLatitudeOfOrigin},
    {"latitude_of_center", kLatitudeOfOrigin},
    {"false_easting", kFalseEasting},
    {"false_northing", kFalseNorthing},
    {"central_meridian", kCentralMeridian},
    {"longitude_of_center", kCentralMeridian},
    {"longitude_of_origin", kCentralMeridian},
    {"central_parallel", kCentralParallel},
    {"scale_factor", kScaleFactor},
    {"azimuth", kAzimuth},
    {"latitude_of_point_1", kLatitudeOfPoint1},
    {"Latitude_Of_1st_Point", kLatitudeOfPoint1},
    {"latitude_of_point_2", kLatitudeOfPoint2},
    {"Latitude_Of_2nd_Point", kLatitudeOfPoint2},
    {"longitude_of_point_1", kLongitudeOfPoint1},
    {"Longitude_Of_1st_Point", kLongitudeOfPoint1},
    {"longitude_of_point_2", kLongitudeOfPoint2},
    {"Longitude_Of_2nd_Point", kLongitudeOfPoint2},
    {"longitude_of_center", kLongitudeOfCenter},
    {"latitude_of_center", kLatitudeOfCenter},
    {"rectified_grid_angle", kRectifiedGridAngle},
    {"XY_Plane_Rotation", kRectifiedGridAngle},
    {"pseudo_standard_parallel_1", kPseudoStandardParallel1},
};

constexpr Named<LONG> kDatumNames[] = {
    {"North_American_Datum_1927", kDatumNad27},
    {"D_North_American_1927", kDatumNad27},
    {"North_American_Datum_1983", kDatumNad83},
    {"D_North_American_1983", kDatumNad83},
    {"WGS_1984", kDatumWgs84},
};

constexpr Named<LONG> kUnitNames[] = {
    {"Meter", mcMeter},
    {"Metre", mcMeter},
    {"Foot", mcFoot},
    {"Foot (International)", mcFoot},
    {"Foot_US", mcSurveyFoot},
    {"U.S. Foot", mcSurveyFoot},
    {"US Survey Foot", mcSurveyFoot},
    {"Nautical Mile", mcNauticalMile},
    {"Link", mcLinkUS},
    {"Chain", mcChainUS},
    {"Kilometer", mcKilometer},
    {"Degree", mcDegree},
    {"Degrees", mcDegree},
    {"Radian", mcRadian},
};

template <class Value, size_t kCount>
std::optional<Value> FindByName(const Named<Value> (&table)[kCount], std::string_view name) {
  for (const Named<Value>& row : table) {
    if (EqualsIgnoringCase(row.name, name)) return row.value;
  }
  return std::nullopt;
}

// The fallback replaces a missing node only. A node that is there gives whatever ParseNumber makes
// of its text.
double ChildNumber(const CWktNode* node, size_t index, double fallback) {
  return node ? ParseNumber(node->ChildValue(index)) : fallback;
}

}  // namespace

CWktSpatialRef::CWktSpatialRef(CWktNode root) : root_(std::move(root)) { root_.FixupOrdering(); }

// The name is only the first guess. A PROJ string overrules it, even when that turns a known name
// into kNone; then the auxiliary sphere is checked, and last the parameters settle which Lambert
// cone it is.
Projection CWktSpatialRef::GetProjectionCode() const {
  const Projection projection = FindByName(kProjectionNames, GetName("PROJECTION")).value_or(kNone);
  if (const std::optional<std::string_view> definition = GetProjExtension()) {
    // GDAL writes the PROJ string of what WKT 1 cannot say. Of those we know one.
    const bool is_pseudo_mercator = definition->find("+proj=merc ") != std::string_view::npos &&
                                    definition->find("+nadgrids=@null") != std::string_view::npos;
    // A Mercator_1SP with both marks becomes kPseudoMercator here. The blank searched for after
    // merc keeps out longer projection names that begin alike.
    return is_pseudo_mercator ? kPseudoMercator : kNone;
  }
  // A text without this parameter counts as type 0 and keeps its code.
  if (projection == kPseudoMercator &&
      GetProjParmByName("Auxiliary_Sphere_Type").value_or(0) != 0) {
    return kNone;  // Another sphere than the semi-major axis.
  }
  return projection == kLambertConic2SP && IsOneParallelCone() ? kLambertConic1SP : projection;
}

// The projection code cannot answer this, since kHotine also stands for the names that end in
// Center, so the name is compared again.
bool CWktSpatialRef::IsFalseOriginNatural() const {
  // OGC's name of the oblique Mercator from its natural origin, and ESRI's.
  const std::string_view name = GetName("PROJECTION");
  return EqualsIgnoringCase(name, "Hotine_Oblique_Mercator") ||
         EqualsIgnoringCase(name, "Hotine_Oblique_Mercator_Azimuth_Natural_Origin") ||
         EqualsIgnoringCase(name, "Rectified_Skew_Orthomorphic_Natural_Origin");
}

LONG CWktSpatialRef::GetDatumAuthorityCode() const { return GetAuthorityCode("DATUM"); }

std::string_view CWktSpatialRef::GetDatumName() const { return GetName("DATUM"); }

bool CWktSpatialRef::HasSoundSpheroid() const {
  const double a = GetSemiMajor(), rf = GetInvFlattening();
  // NaN fails the first comparison. An inverse flattening of 0 marks a sphere. Otherwise the
  // semi-minor axis is a * (1 - 1 / rf): rf = 2 gives half of a, rf = 1 gives 0, and a positive rf
  // below 1 would make it negative.
  return a > 0 && std::isfinite(a) && (rf == 0 || (rf > 1 && std::isfinite(rf)));
}

bool CWktSpatialRef::HasNullGrids() const {
  const std::optional<std::string_view> definition = GetProjExtension();
  return definition && definition->find("+nadgrids=@null") != std::string_view::npos;
}

std::optional<std::string_view> CWktSpatialRef::GetAxes() const {
  const CWktNode* system = root_.GetNode("PROJCS");
  // A system without PROJCS counts as longitude and latitude, and its own AXIS nodes are not
  // looked at.
  if (!system) return "en";
  std::vector<std::string_view> directions;
  for (const CWktNode& child : system->children()) {
    // An AXIS holds a name and then a direction; one without both is passed over. The
    // constructor's sort has kept the axes in the order of the text, on which the pairs below
    // depend.
    if (child.Is("AXIS") && child.children().size() >= 2) directions.push_back(child.ChildValue(1));
  }
  if (directions.empty()) return GetProjectionCode() == kKrovak ? GetKrovakAxes() : "en";
  if (directions.size() != 2) return std::nullopt;
  // x is the axis of east or west, as longitude is in a geographic system; y that of north or
  // south. Only south and west keep their order, as PROJ keeps it. GDAL writes the axes of a
  // polar system, which run along meridians, as both north or both south.
  static constexpr struct {
    std::string_view first, second, axes;
  } kPairs[] = {
      {"EAST", "NORTH", "en"},  {"NORTH", "EAST", "en"}, {"NORTH", "NORTH", "en"},
      {"SOUTH", "SOUTH", "en"}, {"WEST", "SOUTH", "ws"}, {"SOUTH", "WEST", "sw"},
      {"EAST", "SOUTH", "es"},  {"WEST", "NORTH", "wn"},
  };
  // SOUTH then WEST gives "sw" and WEST then SOUTH "ws", but NORTH then EAST gives the same "en"
  // as EAST then NORTH. EAST twice finds no row and gives none.
  for (const auto& [first, second, axes] : kPairs) {
    if (EqualsIgnoringCase(directions[0], first) && EqualsIgnoringCase(directions[1], second)) {
      return axes;
    }
  }
  return std::nullopt;
}

/// ESRI turns Krovak's plane instead: unturned, it counts south and then west; mirrored and
/// turned by a right angle, east and north.
std::optional<std::string_view> CWktSpatialRef::GetKrovakAxes() const {
  const std::optional<double> x = GetProjParmByName("X_Scale");
  const std::optional<double> y = GetProjParmByName("Y_Scale");
  const std::optional<double> turn = GetProjParmByName("XY_Plane_Rotation");
  if (!x && !y && !turn) return "en";
  // An empty optional equals no number, so from here on both scales must be present. Only the turn
  // may be missing, and that counts as 0.
  if (x == 1 && y == 1 && turn.value_or(0) == 0) return "sw";
  if (x == -1 && y == 1 && turn == 90) return "en";
  return std::nullopt;
}

std::optional<std::string_view> CWktSpatialRef::GetProjExtension() const {
  const CWktNode* system = root_.GetNode("PROJCS");
  const CWktNode* extension = system ? system->FindChild("EXTENSION", 2) : nullptr;
  // FindChild has asked for two children, so the first exists. It gives one EXTENSION, and when
  // that is not PROJ4 no later one is tried.
  if (!extension || !extension->children()[0].Is("PROJ4")) return std::nullopt;
  return extension->ChildValue(1);
}

// The table is searched by slot, as one name can serve several: latitude_of_center fills both
// kLatitudeOfOrigin and kLatitudeOfCenter. An absent name leads to the next, so kCentralMeridian
// comes from longitude_of_center when there is no central_meridian.
std::optional<double> CWktSpatialRef::GetParameterBySlot(Slot slot) const {
  // Under this one spelling the centre is read from the central names: with a central_meridian of
  // -96, a request for kLongitudeOfCenter gives -96. Albers_Conic_Equal_Area keeps its slots.
  if (EqualsIgnoringCase(GetName("PROJECTION"), "Albers")) {
    if (slot == kLongitudeOfCenter) slot = kCentralMeridian;
    if (slot == kLatitudeOfCenter) slot = kCentralParallel;
  }
  for (const auto& row : kParameterNames) {
    if (row.value != slot) continue;
    if (const std::optional<double> value = GetProjParmByName(row.name)) return value;
  }
  return std::nullopt;
}

// SPHEROID holds a name, the semi-major axis and the inverse flattening. Both getters ask for all
// three, so an incomplete node gives WGS 84 for both and never mixes a given value with an assumed
// one.
double CWktSpatialRef::GetSemiMajor() const {
  return ChildNumber(GetAttrNode("SPHEROID", 3), 1, 6378137);
}

double CWktSpatialRef::GetInvFlattening() const {
  return ChildNumber(GetAttrNode("SPHEROID", 3), 2, 298.257223563);
}

LONG CWktSpatialRef::GetDatumCode() const {
  return FindByName(kDatumNames, GetName("DATUM")).value_or(0);
}

std::optional<DatumShift> CWktSpatialRef::GetTOWGS84() const {
  const CWktNode* node = GetAttrNode("TOWGS84", 3);
  if (!node) return std::nullopt;
  const size_t given = node->children().size();
  // Empty children do not count as given: seven children with the last four empty still make a
  // shift of three values, while a written 0 among those four makes it seven.
  const bool has_more_than_translations =
      given > 5 && std::ranges::any_of(std::array{3, 4, 5, 6},
                                       [&](size_t i) { return !node->ChildValue(i).empty(); });
  // Six children with a value after the third are an incomplete set, and cutting it to three would
  // be another transformation.
  if (has_more_than_translations && given < 7) return std::nullopt;
  DatumShift shift{.count = has_more_than_translations ? 7 : 3};
  for (int i = 0; i < shift.count; ++i) shift.values[i] = ParseNumber(node->ChildValue(i));
  return shift;
}

double CWktSpatialRef::GetPrimeMeridian() const {
  return ChildNumber(GetAttrNode("PRIMEM", 2), 1, 0);
}

LONG CWktSpatialRef::GetPrimeMeridianCode() const {
  if (const LONG code = GetAuthorityCode("PRIMEM")) return code;
  const PrimeMeridianRow* row = FindPrimeMeridian(GetName("PRIMEM"));
  return row ? row->code : 0;
}

// Only the system's own UNIT counts. A PROJCS without one takes the metre, not the degree of the
// GEOGCS inside it.
double CWktSpatialRef::GetLinearUnits() const {
  return ChildNumber(GetChildOf("PROJCS", "UNIT"), 1, 1);
}

double CWktSpatialRef::GetAngularUnits() const {
  return ChildNumber(GetChildOf("GEOGCS", "UNIT"), 1, kRadiansPerDegree);
}

LONG CWktSpatialRef::GetLinearUnitCode() const { return GetUnitCode("PROJCS", mcMeter); }
LONG CWktSpatialRef::GetAngularUnitCode() const { return GetUnitCode("GEOGCS", mcDegree); }

std::string_view CWktSpatialRef::GetName(std::string_view keyword) const {
  const CWktNode* node = root_.GetNode(keyword);
  return node ? node->ChildValue(0) : std::string_view();
}

// Unlike FindChild, this does not look further when the node found has too few children. It gives
// null, and the caller's default applies.
const CWktNode* CWktSpatialRef::GetAttrNode(std::string_view keyword, size_t least_children) const {
  const CWktNode* node = root_.GetNode(keyword);
  return node && node->children().size() >= least_children ? node : nullptr;
}

/// The keyword's direct child that has both a name and a value.
const CWktNode* CWktSpatialRef::GetChildOf(std::string_view keyword, std::string_view child) const {
  const CWktNode* node = root_.GetNode(keyword);
  return node ? node->FindChild(child, 2) : nullptr;
}

// AUTHORITY["EPSG","4326"] gives 4326; the authority's name is not compared. The node must be a
// direct child, or a PROJCS without a code would report that of its GEOGCS.
LONG CWktSpatialRef::GetAuthorityCode(std::string_view keyword) const {
  return Saturate(ChildNumber(GetChildOf(keyword, "AUTHORITY"), 1, 0));
}

// The name decides first: UNIT["Foot_US",0.3048006] is mcSurveyFoot whatever its factor. The
// factor counts only for a name that the table lacks, and the fallback covers a missing UNIT.
LONG CWktSpatialRef::GetUnitCode(std::string_view keyword, LONG fallback) const {
  const CWktNode* unit = GetChildOf(keyword, "UNIT");
  if (!unit) return fallback;
  return FindByName(kUnitNames, unit->ChildValue(0))
      .value_or(FindUnitByFactor(ParseNumber(unit->ChildValue(1)), fallback));
}

// None means that the parameter is absent, which callers can tell from a written 0. Of two
// parameters with the same name the first wins.
std::optional<double> CWktSpatialRef::GetProjParmByName(std::string_view name) const {
  const CWktNode* system = root_.GetNode("PROJCS");
  if (!system) return std::nullopt;
  for (const CWktNode& child : system->children()) {
    if (child.Is("PARAMETER") && child.children().size() == 2 && child.children()[0].Is(name)) {
      return ParseNumber(child.ChildValue(1));
    }
  }
  return std::nullopt;
}

/// ESRI has one name for both Lambert cones, and a scale factor tells them apart. A scale factor
/// of 2 counts as none, and so does one of 1 beside two different parallels.
bool CWktSpatialRef::IsOneParallelCone() const {
  // A missing scale factor becomes 2, the value that counts as none, so such a text stays a
  // two-parallel cone.
  const double scale = GetParameterBySlot(kScaleFactor).value_or(2);
  const std::optional<double> first = GetParameterBySlot(kStandardParallel1);
  const std::optional<double> second = GetParameterBySlot(kStandardParallel2);
  // A factor of 0.9999 means one parallel. A factor of 1 beside 30 and 45 means two, but beside 30
  // alone, or 30 twice, it means one.
  return scale != 2 && !(scale == 1 && first && second && *first != *second);
}

}  // namespace orvane
