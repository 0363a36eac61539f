/*
 * Looks up rows of the compiled-in EPSG tables and converts their units. Lookups by code share one
 * binary search, datum names are searched by their normalised key, and prime meridian names are
 * compared one by one. The unit functions give metres per length unit and degrees per angular
 * unit, while EPSGAngleToDD converts a single angle, including those that pack minutes and seconds
 * into the decimals.
 */
#include "coordsys/epsg_tables.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "coordsys/datum_name.h"
#include "coordsys/epsg_rows.h"
#include "geometry/geodesic.h"
#include "platform/system/ascii.h"
#include "server/number_text.h"

namespace orvane {
namespace {

constexpr LONG kGrad = 9105;
constexpr LONG kPackedSexagesimal = 9110;

// The rows must be sorted by ascending code, or the binary search misses some that are there. Null
// when the code is absent.
template <class Row, size_t kCount>
const Row* FindRow(const Row (&rows)[kCount], LONG code) {
  const Row* row = std::lower_bound(rows, rows + kCount, code,
                                    [](const Row& r, LONG sought) { return r.code < sought; });
  return row != rows + kCount && row->code == code ? row : nullptr;
}

/// The minutes and seconds are digits of the shortest text of the number. Those of its exact value
/// would make 49.3 into 49 degrees, 29 minutes and 99.99 seconds.
double UnpackSexagesimal(double angle) {
  const std::string text = FormatNumber(std::abs(angle), std::chars_format::fixed);
  const size_t point = text.find('.');
  if (point == std::string::npos) return angle;
  // The zeros guarantee two digits each for minutes and seconds: 49.3 gives "3000", so 30 minutes
  // and 0 seconds, which makes 49.5 degrees. From 2.2014025 come 20 minutes and 14.025 seconds.
  const std::string digits = text.substr(point + 1) + "000";
  const double minutes = ParseNumber(digits.substr(0, 2));
  const double seconds = ParseNumber(digits.substr(2, 2) + '.' + digits.substr(4));
  // The parts are added up without a sign, which is put back last, so that minutes and seconds of
  // a negative angle lead away from zero too.
  return std::copysign(std::trunc(std::abs(angle)) + minutes / 60 + seconds / 3600, angle);
}

}  // namespace

const EllipsoidRow* FindEllipsoid(LONG code) { return FindRow(kEllipsoidRows, code); }
const UnitRow* FindUnit(LONG code) { return FindRow(kUnitRows, code); }
const PrimeMeridianRow* FindPrimeMeridian(LONG code) { return FindRow(kPrimeMeridianRows, code); }
const GeogCSRow* FindGeogCS(LONG code) { return FindRow(kGeogCSRows, code); }
const ProjCSRow* FindProjCS(LONG code) { return FindRow(kProjCSRows, code); }
const WktRow* FindWkt(LONG code) { return FindRow(kWktRows, code); }
std::span<const GeogCSRow> AllGeogCS() { return kGeogCSRows; }

std::vector<LONG> FindDatumCodes(std::string_view name) {
  const std::string key = DatumNameKey(name);
  if (key.empty()) return {};
  const auto rows =
      std::ranges::equal_range(kDatumNameRows, std::string_view(key), {}, &DatumNameRow::name);
  std::vector<LONG> codes;
  for (const DatumNameRow& row : rows) codes.push_back(row.code);
  return codes;
}

const PrimeMeridianRow* FindPrimeMeridian(std::string_view name) {
  for (const PrimeMeridianRow& row : kPrimeMeridianRows) {
    if (EqualsIgnoringCase(row.name, name)) return &row;
  }
  return nullptr;
}

std::optional<double> EPSGGetUOMLengthInfo(LONG unit) {
  const UnitRow* row = FindUnit(unit);
  if (!row) return std::nullopt;
  return row->c > 0 ? row->b / row->c : 0;
}

std::optional<double> EPSGGetUOMAngleInfo(LONG unit) {
  const UnitRow* row = FindUnit(unit);
  if (!row) return std::nullopt;
  if (unit == kGrad) return 0.9;
  // b / c is the unit in radians. A row without a divisor counts as degrees.
  return row->c != 0 ? row->b / row->c * kDegreesPerRadian : 1;
}

double EPSGAngleToDD(double angle, LONG unit) {
  if (unit == kPackedSexagesimal) return UnpackSexagesimal(angle);
  return unit == kGrad ? angle * 0.9 : angle;  // The tables have no other unit but the degree.
}

}  // namespace orvane
