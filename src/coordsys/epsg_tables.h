#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/system/types.h"

// The compiled-in tables, whose rows tools/coordinate_tables writes. A lookup that finds no row
// gives null.

namespace orvane {

struct EllipsoidRow {
  LONG code;
  double semi_major;
  LONG unit;
  double inverse_flattening;  ///< 0 when the semi-minor axis is given.
  double semi_minor;
};

/// One unit is b / c metres or radians. Both are 0 for a notation, such as degrees and minutes.
struct UnitRow {
  LONG code;
  double b, c;
};

struct PrimeMeridianRow {
  LONG code;
  std::string_view name;  ///< In lower case, as PROJ has it.
  double longitude;
  LONG unit;
};

struct GeogCSRow {
  LONG code;
  LONG datum, unit, ellipsoid, prime_meridian;
  LONG shift_method;  ///< 0 when there is no shift to WGS 84.
  std::array<double, 7> shift;
};

struct ProjCSRow {
  struct Parameter {
    LONG code, unit;
    double value;
  };

  LONG code;
  LONG unit, base;
  LONG own_ellipsoid;  ///< 0 for that of the base system.
  LONG method;
  Parameter parameters[7];
};

/// A name that texts give a datum, EPSG's own or ESRI's, as `DatumNameKey` has it. One name may
/// stand for several datums.
struct DatumNameRow {
  LONG code;
  std::string_view name;
};

struct WktRow {
  LONG code;
  std::string_view text;
};

const EllipsoidRow* FindEllipsoid(LONG code);
const UnitRow* FindUnit(LONG code);
const PrimeMeridianRow* FindPrimeMeridian(LONG code);
const PrimeMeridianRow* FindPrimeMeridian(std::string_view name);
const GeogCSRow* FindGeogCS(LONG code);
const ProjCSRow* FindProjCS(LONG code);
const WktRow* FindWkt(LONG code);
std::span<const GeogCSRow> AllGeogCS();

/// The datums of that name, ignoring case, blanks and punctuation but "+"; none for a name that
/// has no letter or digit.
std::vector<LONG> FindDatumCodes(std::string_view name);

/// Metres per unit.
std::optional<double> EPSGGetUOMLengthInfo(LONG unit);

/// Degrees per unit; 1 for a notation.
std::optional<double> EPSGGetUOMAngleInfo(LONG unit);

/// An angle of the tables in degrees. Unit 9110 packs it as DDD.MMSSsss.
double EPSGAngleToDD(double angle, LONG unit);

}  // namespace orvane
