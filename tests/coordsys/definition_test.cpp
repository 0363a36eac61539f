/*
 * Tests the CCoordSysDef record below the COM objects: how ImportFromEpsg fills it from the
 * tables, how its parameters are looked up and converted, and what ExportToProj4 writes.
 * GetParameterRaw gives a parameter as stored, in the system's own units, while GetParameter gives
 * it in common ones. The last test ties the tables to a recorded digest.
 */
#include <gtest/gtest.h>

#include "coordsys/epsg_import.h"
#include "coordsys/epsg_rows.h"
#include "coordsys/epsg_tables.h"
#include "tests/coordsys/systems.h"

namespace orvane::test {
namespace {

using enum Slot;

// A failed import is recorded but does not end the test; the caller still receives the record, in
// whatever state the import left it.
CCoordSysDef Imported(LONG code) {
  CCoordSysDef record;
  EXPECT_TRUE(ImportFromEpsg(record, code)) << code;
  return record;
}

TEST(Definition, UnsetParametersFallBackOnTheirSynonyms) {
  CCoordSysDef record;
  record.StoreParameter(kStandardParallel1, 30);
  record.StoreParameter(kLongitudeOfOrigin, 7);
  // Parameters belong to a projection, so a geographic record answers with the caller's default
  // although a value has been stored.
  EXPECT_EQ(record.GetParameterRaw(kStandardParallel1, -1), -1) << "it is still geographic";
  record.projection = Projection::kAlbers;
  // Neither the scale factor nor a synonym for it is stored, so the default of 1 comes back.
  EXPECT_EQ(record.GetParameterRaw(kScaleFactor, 1), 1);
  EXPECT_EQ(record.GetParameterRaw(kCentralMeridian), 7);
  // The first standard parallel stands in only while nothing closer is known. Once the latitude of
  // center is stored below, it takes precedence and 45 replaces 30.
  EXPECT_EQ(record.GetParameterRaw(kLatitudeOfOrigin), 30);
  record.StoreParameter(kLatitudeOfCenter, 45);
  EXPECT_EQ(record.GetParameterRaw(kLatitudeOfOrigin), 45);
}

TEST(Definition, ParametersAreKeptInTheSystemsOwnUnits) {
  CCoordSysDef paris = Imported(27572);
  // This system counts in grads: 52 * 0.9 = 46.8 degrees.
  EXPECT_DOUBLE_EQ(paris.GetParameterRaw(kLatitudeOfOrigin), 52);
  EXPECT_DOUBLE_EQ(paris.GetParameter(kLatitudeOfOrigin), 46.8);
  EXPECT_EQ(paris.GetParameterRaw(kCentralMeridian), 0);
  // GetParameter also moves longitudes to Greenwich, so a raw 0 on the Paris meridian becomes the
  // longitude of Paris.
  EXPECT_DOUBLE_EQ(paris.GetParameter(kCentralMeridian), 2.33722917);

  paris.linear_unit = 0.3048;
  // Setting converts the other way: 304.8 metres at 0.3048 metres a unit are stored as 1000.
  paris.SetParameter(kFalseEasting, 304.8);
  EXPECT_DOUBLE_EQ(paris.GetParameterRaw(kFalseEasting), 1000);

  // The sources of the angular unit are taken away one at a time: first the code, leaving the unit
  // held in the record, then that unit as well.
  paris.geographic_code = 0;
  EXPECT_DOUBLE_EQ(paris.GetParameter(kLatitudeOfOrigin), 46.8) << "a text's unit holds too";
  paris.angular_unit = 0;
  EXPECT_DOUBLE_EQ(paris.GetParameter(kLatitudeOfOrigin), 52) << "without a unit it is degrees";
}

TEST(Definition, PackedAnglesAreReadDigitByDigit) {
  // The digits after the point are two of minutes, two of seconds and then decimals of a second,
  // so -9.0754862 is 9 degrees, 7 minutes, 54.862 seconds, negated as a whole. In -0.3 the sign
  // has to survive degrees of 0. In binary, 49.3 lies just below its decimal value, so plain
  // truncation would find 29 minutes and not 30.
  const std::pair<double, double> cases[] = {{-9.0754862, -(9 + 7 / 60.0 + 54.862 / 3600)},
                                             {49.3, 49.5},
                                             {-0.3, -0.5},
                                             {1.001, 1 + 10 / 3600.0},
                                             {0.00001, 0.1 / 3600},
                                             {90, 90}};
  for (const auto& [packed, degrees] : cases)
    EXPECT_DOUBLE_EQ(EPSGAngleToDD(packed, 9110), degrees);
}

TEST(Definition, AnUnknownCodeChangesNothingAndAnUnsupportedOneResets) {
  CCoordSysDef record = Imported(32631);
  EXPECT_FALSE(ImportFromEpsg(record, 1));
  EXPECT_EQ(record.projected_code, 32631);
  // Both failures return false, but this one has already wiped the record. A caller who needs the
  // former definition has to import into a copy.
  EXPECT_FALSE(ImportFromEpsg(record, 2218));
  EXPECT_TRUE(record.is_local && record.IsGeographic());
  EXPECT_EQ(record.ExportToProj4(), std::nullopt);
}

TEST(Definition, CodesGiveTheirProj4Strings) {
  // The strings are compared exactly, with the order of terms and the blank after each. The order
  // counts elsewhere too: the ellipsoid sweep cuts these strings before the datum, shift or
  // meridian and relies on the ellipsoid standing first. The last case has no "+proj" term, yet
  // its other terms are still written.
  const std::pair<LONG, std::string> cases[] = {
      {4326, "+proj=longlat +ellps=WGS84 +datum=WGS84 +pm=greenwich "},
      {4035, "+proj=longlat +a=6371000 +b=6371000 +pm=greenwich "},
      {4903, "+proj=longlat +a=6378298.3 +b=6356657.142669561 +pm=madrid "},
      {4123,
       "+proj=longlat +ellps=intl +towgs84=-90.7,-106.1,-119.2,4.09,0.218,-1.05,1.37 "
       "+pm=greenwich "},
      {32736, "+proj=utm +zone=36 +south +ellps=WGS84 +datum=WGS84 +pm=greenwich +units=m "},
      {32766,
       "+proj=tmerc +lat_0=0 +lon_0=36 +k=0.999600 +x_0=500000 +y_0=10000000 +ellps=WGS84 "
       "+datum=WGS84 +pm=greenwich +units=m "},
      {32761,
       "+proj=stere +lat_0=-90 +lat_ts=-90 +lon_0=0 +k=0.994 +x_0=2000000 +y_0=2000000 "
       "+ellps=WGS84 +datum=WGS84 +pm=greenwich +units=m "},
      {54003,
       "+proj=mill +lat_0=0 +lon_0=0 +x_0=0 +y_0=0 +R_A +ellps=WGS84 +datum=WGS84 +pm=greenwich "
       "+units=m "},
      {2048,
       "+proj=tmerc +lat_0=0 +lon_0=19 +k=1.000000 +x_0=0 +y_0=0 +axis=wsu +ellps=WGS84 "
       "+towgs84=0,0,0 +pm=greenwich +units=m "},
      {22300, "+a=6378249.2 +b=6356515 +pm=paris +units=km "},
  };
  for (const auto& [code, terms] : cases) {
    EXPECT_EQ(Imported(code).ExportToProj4(), terms + "+no_defs ");
  }
}

// Another release of PROJ's database changes the tables. Compare what it generates with what the
// last one did before recording its digest here.
TEST(Definition, TablesAreThoseOfTheRecordedDatabase) {
  EXPECT_EQ(kCoordinateTablesDigest, 0xa826fe21751f5c94u) << kCoordinateTablesSource;
}

}  // namespace
}  // namespace orvane::test
