/*
 * Converts lengths between units by way of the metre, and finds a unit by its code or its factor.
 * A linear unit has a fixed factor, whereas an angular one is first turned into degrees and then
 * measured on the ground, so that its length depends on the place. The conversions by
 * `DistanceUnit` use a separate table of rounded factors, and the two sets give slightly different
 * results.
 */
#include "geometry/units.h"

#include <algorithm>
#include <span>

#include "typelib/enumerations.h"

namespace orvane {
namespace {

// The factor is in metres or in radians, depending on the table that holds the unit.
struct Unit {
  LONG code;
  double factor;
};

// These differ from `mcDegree` only in how a value is written down.
constexpr LONG kSexagesimalDegree = 9108;
constexpr LONG kSupplierDegree = 9122;

/// Metres per unit.
constexpr Unit kLinearUnits[] = {
    {mcMeter, 1.0},
    {mcFoot, 0.3048},
    {mcSurveyFoot, 0.304800609601219},
    {mcAmericanFoot, 0.304812252984506},
    {mcClarkeFoot, 0.304797265},
    {mcIndianFoot, 0.304799510248147},
    {mcLink, 0.2011661949},
    {mcBenoitLink, 0.201167824943759},
    {mcSearsLink, 0.201167651215526},
    {mcBenoitChain, 20.1167824943759},
    {mcSearsChain, 20.1167651215526},
    {mcSearsYard, 0.914398414616029},
    {mcIndianYard, 0.914398530744441},
    {mcFathom, 1.8288},
    {mcNauticalMile, 1852.0},
    {mcGermanMeter, 1.00000135965},
    {mcSearsFoot, 0.304799471538676},
    {mcChainUS, 20.1168402336805},
    {mcLinkUS, 0.201168402336805},
    {mcMileUS, 1609.34721869444},
    {mcKilometer, 1000.0},
    {mcYardClarke, 0.914391795},
    {mcChainClarke, 20.11661949},
    {mcYardBenoit1895A, 0.9143992},
    {mcFootBenoit1895A, 0.304799733333333},
    {mcChainBenoit1895A, 20.1167824},
    {mcLinkBenoit1895A, 0.201167824},
    {mcYardBenoit1895B, 0.914399204289812},
    {mcFootBenoit1895B, 0.304799734763271},
    {mcFoot1865, 0.304800833333333},
    {mcFootIndian1937, 0.30479841},
    {mcFootIndian1962, 0.3047996},
    {mcFootIndian1975, 0.3047995},
    {mcYardIndian1937, 0.91439523},
    {mcYardIndian1962, 0.9143988},
    {mcYardIndian1975, 0.9143985},
    {mcMile, 1609.344},
    {mcFootGoldCoast, 0.304799710181509},
};

/// Radians per unit.
constexpr Unit kAngularUnits[] = {
    {mcRadian, 1.0},
    {mcDegree, 0.0174532925199433},
    {mcArcMinute, 0.000290888208665722},
    {mcArcSecond, 4.84813681109536e-06},
    {mcGrad, 0.015707963267949},
    {mcGon, 0.015707963267949},
    {mcMicroradian, 1e-06},
    {mcMinuteCentesimal, 0.00015707963267949},
    {mcSecondCentesimal, 1.5707963267949e-06},
    {mcMil6400, 0.00098174770424681},
    {kSupplierDegree, 0.0174532925199433},
    {kSexagesimalDegree, 0.0174532925199433},
};

// The two factors are rounded separately and are not exact inverses, so neither may be derived
// from the other.
struct DistanceFactors {
  double metres_per_unit, units_per_metre;
};

/// In the order of `DistanceUnit`.
constexpr DistanceFactors kDistanceFactors[] = {
    {1609, 0.0006214}, {1000, 0.001}, {0.30480061, 3.280833333}, {1, 1}};

// The enumerator is the index into the table, so both must keep the same order, and the value must
// be one of the enumerators.
const DistanceFactors& FactorsOf(DistanceUnit unit) {
  return kDistanceFactors[static_cast<int>(unit)];
}

// Compares exactly, also for factors, and gives the first match or null. The order of a table
// therefore decides between units with equal values.
template <class T>
const Unit* Find(std::span<const Unit> units, T Unit::*field, T value) {
  const auto found = std::ranges::find(units, value, field);
  return found == units.end() ? nullptr : &*found;
}

/// The degree that reaches from `at - half` to `at + half`.
double MetresPerDegree(std::optional<DPoint> at, DPoint half) {
  if (!at || !IsLatLongPoint(*at)) return ArcDegreesToMetres(1);
  // The span is centred on the place. From west to east it shrinks towards the poles, to about
  // half its equatorial length at latitude 60; from south to north it hardly changes.
  return GeodesicDistance({at->x - half.x, at->y - half.y}, {at->x + half.x, at->y + half.y});
}

double MetresPerUnit(LONG code, std::optional<DPoint> at, DPoint half_degree) {
  if (const Unit* unit = Find(kAngularUnits, &Unit::code, code)) {
    // The product in brackets is the unit in degrees: an arc minute gives 0.000290888 * 57.29578,
    // or 1/60.
    return MetresPerDegree(at, half_degree) * (unit->factor * kDegreesPerRadian);
  }
  const Unit* unit = Find(kLinearUnits, &Unit::code, code);
  return unit ? unit->factor : 1;
}

}  // namespace

double GetUnitFactor(LONG unit, std::optional<DPoint> at) {
  return MetresPerUnit(unit, at, {0.5, 0});
}

double GetUnitFactorAt(LONG unit, std::optional<DPoint> at) {
  return MetresPerUnit(unit, at, {0, 0.5});
}

// Both factors are taken at the same place, so between two angular units the place cancels out:
// 120 arc minutes are 2 degrees anywhere. Between an angular and a linear unit it matters.
double ConvertUnits(double value, LONG from, LONG to, std::optional<DPoint> at) {
  return value * GetUnitFactor(from, at) / GetUnitFactor(to, at);
}

// Linear units come first, so a factor of 1 gives the metre and not the radian. Of the units that
// share a factor the earlier wins: 0.0174532925199433 gives `mcDegree`, and 0.015707963267949
// gives `mcGrad`. A rounded factor such as 0.30480061 matches nothing and gives the fallback.
LONG FindUnitByFactor(double factor, LONG fallback) {
  const Unit* unit = Find(kLinearUnits, &Unit::factor, factor);
  if (!unit) unit = Find(kAngularUnits, &Unit::factor, factor);
  return unit ? unit->code : fallback;
}

// Goes through metres even when both units are the same, so 1000 miles to miles gives 1000 * 1609
// * 0.0006214, or about 999.83.
double ConvertDistanceIndexed(double value, DistanceUnit from, DistanceUnit to) {
  return value * FactorsOf(from).metres_per_unit * FactorsOf(to).units_per_metre;
}

double PointDistance(DPoint a, DPoint b, DistanceUnit unit) {
  return GeodesicDistance(a, b) * FactorsOf(unit).units_per_metre;
}

}  // namespace orvane
