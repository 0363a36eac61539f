#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/types.h"

namespace orvane {

enum class Projection {
  kNone = 0,
  kMillerCylindrical = 3,
  kMercator = 4,
  kGaussKruger = 5,
  kTransverseMercator = 6,
  kAlbers = 7,
  kSinusoidal = 8,
  kMollweide = 9,
  kEckertVI = 10,
  kEckertV = 11,
  kEckertIV = 12,
  kEckertIII = 13,
  kEckertII = 14,
  kEckertI = 15,
  kGallStereographic = 16,
  kWinkelI = 18,
  kWinkelII = 19,
  kLambertConic2SP = 20,
  kPolyconic = 21,
  kQuarticAuthalic = 22,
  kLoximuthal = 23,
  kBonne = 24,
  kStereographic = 26,
  kEquidistantConic = 27,
  kCassini = 28,
  kVanDerGrinten = 29,
  kRobinson = 30,
  kTwoPointEquidistant = 31,
  kAzimuthalEquidistant = 32,
  kLambertAzimuthal = 33,
  kCylindricalEqualArea = 34,
  kHotineTwoPoint = 35,
  kHotineAzimuthNaturalOrigin = 36,
  kKrovak = 39,
  kNewZealandMapGrid = 40,
  kOrthographic = 41,
  kGnomonic = 47,
  kEquirectangular = 52,
  kHotine = 53,
  kLambertConic1SP = 54,
  kLambertConicBelgium = 55,
  kSwissOblique = 56,
  kPolarStereographic = 57,
  kObliqueStereographic = 58,
  kTransverseMercatorSouth = 59,
  kTunisiaMiningGrid = 60,
  kPseudoMercator = 61,  ///< Web maps': the sphere's formulas on the ellipsoid's latitudes.
};

/// The parameters that a projection can have.
enum class Slot {
  kStandardParallel1,
  kStandardParallel2,
  kLongitudeOfOrigin,
  kLatitudeOfOrigin,
  kFalseEasting,
  kFalseNorthing,
  kCentralMeridian,
  kCentralParallel,
  kScaleFactor,
  kAzimuth,
  kLatitudeOfPoint1,
  kLatitudeOfPoint2,
  kLongitudeOfPoint1,
  kLongitudeOfPoint2,
  kLongitudeOfCenter,
  kLatitudeOfCenter,
  kRectifiedGridAngle,
  kPseudoStandardParallel1,
};
inline constexpr int kSlotCount = 18;

bool IsLongitudeParameter(Slot slot);

/// EPSG's codes for the datums that PROJ has a name for.
inline constexpr LONG kDatumNad27 = 6267;
inline constexpr LONG kDatumNad83 = 6269;
inline constexpr LONG kDatumWgs84 = 6326;

/// From a datum to WGS 84: dx, dy, dz in metres, then the rotations rx, ry, rz of the position
/// vector in arc-seconds and the scale difference in parts per million.
struct DatumShift {
  std::array<double, 7> values{};
  int count = 3;  ///< 3 or 7.
};

/// What defines a coordinate system. Codes are EPSG's, and 0 where none is known.
class CCoordSysDef {
 public:
  /// Leaves the record reset, and so local, when the text is not a system that we know.
  bool FromWkt(std::string_view text);

  /// `FromWkt` of a file's content. A file that cannot be read leaves the record as it was.
  bool LoadPrjFile(std::string_view path);

  /// The PROJ.4 definition string; none for a local record. A projection that we have no
  /// template for gives a string without "+proj=", which PROJ refuses.
  std::optional<std::string> ExportToProj4() const;

  void Reset() { *this = {}; }

  bool IsProjected() const { return projection != Projection::kNone; }
  bool IsGeographic() const { return !IsProjected(); }

  /// A parameter as it is stored: in the system's own units, longitudes counted from its prime
  /// meridian. Where the origin's latitude or longitude is unset, its synonyms stand in.
  double GetParameterRaw(Slot slot, double fallback = 0) const;
  void StoreParameter(Slot slot, std::optional<double> value);
  bool HasParameter(Slot slot) const { return FindParameter(slot).has_value(); }

  /// A parameter in metres or degrees, longitudes counted from Greenwich.
  double GetParameter(Slot slot, double fallback = 0) const;
  void SetParameter(Slot slot, double value);

  /// Radians per unit: the unit that the row or the text gives, else the degree.
  double GetAngularUnit() const;

  double GetSemiMinor() const;

  bool is_local = true;  ///< While there is no usable definition.

  LONG geographic_code = 0;
  LONG datum_code = 0;
  LONG prime_meridian_code = 0;
  LONG angular_unit_code = 0;
  double prime_meridian = 0;  ///< Degrees east of Greenwich.
  double semi_major = 0;
  double inverse_flattening = 0;  ///< 0 for a sphere.
  std::optional<DatumShift> shift;
  double angular_unit = 0;

  LONG projected_code = 0;
  LONG linear_unit_code = 0;
  double linear_unit = 0;  ///< Metres per unit.
  Projection projection = Projection::kNone;

  /// For the oblique Mercators: the false origin is the natural origin, not the centre.
  bool false_origin_is_natural = false;

  /// The directions of a projected system's x and y, as PROJ names them: "en" for east and north,
  /// "ws" for west and south, "sw" for south and then west. Always a literal.
  std::string_view axes = "en";

 private:
  std::optional<double> FindParameter(Slot slot) const;
  double UnitFactor(Slot slot) const;
  double Offset(Slot slot) const { return IsLongitudeParameter(slot) ? prime_meridian : 0; }

  std::array<std::optional<double>, kSlotCount> parameters_;
};

}  // namespace orvane
