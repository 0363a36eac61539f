// Prime meridians and shifts to WGS 84, against PROJ given the same code or text.

#include <gtest/gtest.h>
#include <proj.h>

#include "coordsys/epsg_rows.h"
#include "coordsys/proj4_transformer.h"
#include "platform/system/c_handle.h"
#include "tests/coordsys/gdal_texts.h"
#include "tests/coordsys/systems.h"

namespace orvane::test {
namespace {

using Pj = CHandle<PJ, proj_destroy>;

constexpr LONG kWgs84 = 4326;

/// Where PROJ takes a point of WGS 84 into a system, given as "EPSG:code" or as a text.
DPoint ByProj(const std::string& system, DPoint degrees) {
  const Pj operation(proj_create_crs_to_crs(nullptr, "EPSG:4326", system.c_str(), nullptr));
  // EPSG:4326 puts latitude first. Normalizing makes PROJ take and return longitude or easting
  // first, in degrees on the geographic side, which is the order of DPoint.
  const Pj normalized(proj_normalize_for_visualization(nullptr, operation.get()));
  const PJ_XY xy = proj_trans(normalized.get(), PJ_FWD, proj_coord(degrees.x, degrees.y, 0, 0)).xy;
  return {xy.x, xy.y};
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from << " in " << text;
  // The failed expectation does not end the test, and replace would throw on npos, so the text
  // goes back unchanged. Only the first occurrence is replaced.
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(Datum, EveryPrimeMeridianOfTheTablesIsPROJs) {
  for (const GeogCSRow& row : kGeogCSRows) {
    const std::string code = std::to_string(row.code);
    const Pj crs(
        proj_create_from_database(nullptr, "EPSG", code.c_str(), PJ_CATEGORY_CRS, false, nullptr));
    const Pj meridian(proj_get_prime_meridian(nullptr, crs.get()));
    double longitude = 0, radians = 0;
    // PROJ gives the longitude in the meridian's own unit along with that unit's size in radians.
    // The assertion stops the sweep, since without these two values there is nothing to compare.
    ASSERT_TRUE(
        proj_prime_meridian_get_parameters(nullptr, meridian.get(), &longitude, &radians, nullptr))
        << code;
    // Both sides are radians. The tolerance of 1e-12 is some micrometres on the ground, so a
    // longitude rounded in the tables would be noticed.
    EXPECT_NEAR(System(row.code)->GetTransformer()->prime_meridian(), longitude * radians, 1e-12)
        << code;
  }
}

// A text's longitude holds, whatever it names the meridian, as it does for PROJ.
TEST(Datum, APrimeMeridianIsTheCodesOrTheTexts) {
  const std::string madrid = GdalText("EPSG:2062", false).value();
  const std::string madrid_by_esri = GdalText("EPSG:2062", true).value();
  const std::string paris_rgs = GdalText("EPSG:27500", false).value();
  // Degrees of WGS 84, thus counted from Greenwich, although the target systems count from Madrid
  // or Paris.
  const DPoint in_spain{-3.9, 40.2}, in_france{2.9, 49.3};
  const struct {
    std::string system;  ///< "EPSG:code" or a text.
    DPoint degrees;
  } cases[] = {
      {"EPSG:2062", in_spain},
      {madrid, in_spain},
      {madrid_by_esri, in_spain},
      {Replaced(madrid, "-3.687375", "-3.68793888888889"), in_spain},
      {Replaced(madrid, R"("Madrid")", R"("Greenwich")"), in_spain},
      {Replaced(madrid_by_esri, R"("Madrid")", R"("Somewhere")"), in_spain},
      {"EPSG:27500", in_france},
      {paris_rgs, in_france},
      {GdalText("EPSG:27500", true).value(), in_france},
  };
  for (const auto& [system, degrees] : cases) {
    // The prefix "EPSG:" has five characters, so the rest is the number. Our side and PROJ both
    // work from the same entry, which makes PROJ's answer the expected one.
    const auto target =
        system.starts_with("EPSG:") ? System(std::stoi(system.substr(5))) : System(system);
    const DPoint there = TransformPointBetween(System(kWgs84).get(), target.get(), degrees);
    EXPECT_THAT(there, IsNear(ByProj(system, degrees), 1e-3)) << system;
  }
}

TEST(Datum, AShiftThatATextGivesHoldsForEveryDatum) {
  const std::string clarke = R"(SPHEROID["Clarke 1866",6378206.4,294.978698213898])";
  const std::string grs80 = R"(SPHEROID["GRS 1980",6378137,298.257222101])";
  // The argument is the inside of the DATUM node, so a TOWGS84 at its end becomes a child of the
  // datum, where WKT expects it.
  const auto geographic = [](const std::string& datum) {
    return R"(GEOGCS["g",DATUM[)" + datum +
           R"(],PRIMEM["Greenwich",0],UNIT["degree",0.0174532925199433]])";
  };
  const std::string utm = GdalText("EPSG:26711", false).value();
  // The two brackets close the authority and then the spheroid, so the shift inserted after them
  // lands inside DATUM, just as in the geographic texts.
  const std::string nad27_utm =
      Replaced(utm, R"(AUTHORITY["EPSG","7008"]])",
               R"(AUTHORITY["EPSG","7008"]],TOWGS84[-8,160,176,0,0,0,0])");
  const DPoint in_nevada{-117.5, 38.5};
  // Covers a known datum under two spellings, an unknown one, and shifts of three and seven
  // parameters; three stand for seven with no rotation or scaling. The shifts on the 1983 datum
  // are made up, so that a built-in shift used in place of the text's would be seen.
  const std::string cases[] = {
      geographic(R"("North_American_Datum_1927",)" + clarke + ",TOWGS84[-8,160,176,0,0,0,0]"),
      geographic(R"("D_North_American_1927",)" + clarke + ",TOWGS84[-8,160,176]"),
      geographic(R"("North_American_Datum_1983",)" + grs80 + ",TOWGS84[100,100,100,0,0,0,0]"),
      geographic(R"("North_American_Datum_1983",)" + grs80 + ",TOWGS84[1,2,3,0.1,0.2,0.3,1.5]"),
      geographic(R"("Elsewhere",)" + clarke + ",TOWGS84[-8,160,176,0,0,0,0]"),
      nad27_utm,
  };
  for (const std::string& text : cases) {
    const DPoint there = TransformPointBetween(System(kWgs84).get(), System(text).get(), in_nevada);
    // Projected results are metres and geographic ones degrees. A tolerance of 1e-8 degrees is
    // about a millimetre, so both kinds are held to much the same accuracy.
    EXPECT_THAT(there, IsNear(ByProj(text, in_nevada), text.starts_with("PROJCS") ? 1e-3 : 1e-8))
        << text;
  }
  // Without one, NAD27 keeps its rule: without its grids, it lies where WGS 84 has its points.
  const std::string nad27 = geographic(R"("North_American_Datum_1927",)" + clarke);
  EXPECT_THAT(Transformed(kWgs84, nad27, in_nevada), IsNear(in_nevada, 1e-12));
  // A projected text without a shift has to follow the same rule as its code, so the two are
  // compared with each other and not with PROJ.
  EXPECT_THAT(Transformed(kWgs84, utm, in_nevada),
              IsNear(Transformed(4267, 26711, in_nevada), 1e-6));
}

}  // namespace
}  // namespace orvane::test
