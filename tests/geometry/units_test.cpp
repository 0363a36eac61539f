/*
 * Checks unit conversion, the search for a unit by its factor, and distances on the earth, against
 * exact factors where these exist and within a tolerance elsewhere.
 */
#include "geometry/units.h"

#include <gtest/gtest.h>

#include "typelib/enumerations.h"

namespace orvane {
namespace {

// Metres in a degree wherever no usable point is given.
constexpr double kSphereDegree = 111194.874;

TEST(Units, ConvertThroughMetresAndAnUnknownOneIsTheMetre) {
  EXPECT_EQ(ConvertUnits(1, mcFoot, mcMeter), 0.3048);
  EXPECT_EQ(ConvertUnits(1, mcKilometer, mcMile), 1000 / 1609.344);
  EXPECT_EQ(ConvertUnits(2000, 1234, mcKilometer), 2);
  EXPECT_NEAR(ConvertUnits(1, mcDegree, mcArcSecond, DPoint{10, 50}), 3600, 1e-9);
}

// The lengths of a degree at 60 degrees north are those published for WGS 84.
TEST(Units, AnAngleIsMeasuredAtThePointWhenThatIsOnTheEarth) {
  for (const LONG degree : {9102, 9108, 9122}) {
    // The first function measures along the parallel, which shrinks towards the pole, the second
    // along the meridian.
    EXPECT_NEAR(GetUnitFactor(degree, DPoint{0, 60}), 55800, 2);
    EXPECT_NEAR(GetUnitFactorAt(degree, DPoint{0, 60}), 111412, 2);
    EXPECT_NEAR(GetUnitFactor(degree), kSphereDegree, 0.001);
    // Longitude 200 and latitude 95 are off the earth, so the point is disregarded.
    EXPECT_NEAR(GetUnitFactor(degree, DPoint{200, 10}), kSphereDegree, 0.001);
    EXPECT_NEAR(GetUnitFactorAt(degree, DPoint{10, 95}), kSphereDegree, 0.001);
  }
}

TEST(Units, AFactorNamesTheFirstUnitThatHasIt) {
  EXPECT_EQ(FindUnitByFactor(1, 0), mcMeter);
  EXPECT_EQ(FindUnitByFactor(0.0174532925199433, 0), mcDegree);
  EXPECT_EQ(FindUnitByFactor(0.30481, 77), 77);
}

TEST(Units, DistanceUnitsKeepTheirRoundedFactors) {
  // Uses 1609 metres to the mile, not the 1609.344 of ConvertUnits.
  EXPECT_EQ(ConvertDistanceIndexed(60, DistanceUnit::kMiles, DistanceUnit::kMetres), 96540);
  EXPECT_NEAR(PointDistance({0, 0}, {1, 0}, DistanceUnit::kMiles), 111319.4908 * 0.0006214, 1e-6);
}

TEST(Geodesic, AgreesWithKnownDistances) {
  EXPECT_EQ(GeodesicDistance({12, 34}, {12, 34}), 0);
  // The square of 1e-200 underflows to zero, and the result must still be 0, not NaN.
  EXPECT_EQ(GeodesicDistance({0, 0}, {1e-200, 0}), 0);
  EXPECT_NEAR(GeodesicDistance({0, 0}, {0, 90}), 10001966, 20);  // The meridian quadrant.
  EXPECT_NEAR(ArcDegreesToMetres(200), 200 * kSphereDegree, 1);
}

}  // namespace
}  // namespace orvane
