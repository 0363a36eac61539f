/*
 * Checks how WKT becomes a coordinate system record and which PROJ.4 terms that record exports.
 * CWktNode is tested for the bare tree, its parsing and the order of children;
 * CCoordSysDef::FromWkt then fills a record or refuses the text, and ExportToProj4 writes the
 * terms. Read is for texts that must be accepted, so the test of refusals calls FromWkt itself.
 * The tables of terms compare fragments of the output, not the whole of it.
 */
#include <gtest/gtest.h>

#include "coordsys/wkt_node.h"
#include "tests/coordsys/systems.h"
#include "tests/support/files.h"

namespace orvane::test {
namespace {

using testing::HasSubstr;

CCoordSysDef Read(const std::string& wkt) {
  CCoordSysDef record;
  // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and can't
  // be used in a function that returns one.
  EXPECT_TRUE(record.FromWkt(wkt)) << wkt;
  return record;
}

// The leading comma lets several parameters be chained after one another. The value is not quoted
// or checked, so texts such as nan reach the reader as they are.
std::string Parameter(const std::string& name, const std::string& value) {
  return ",PARAMETER[\"" + name + "\"," + value + "]";
}

std::vector<std::string> ChildValues(const CWktNode& node) {
  std::vector<std::string> values;
  for (const CWktNode& child : node.children()) values.push_back(child.value());
  return values;
}

TEST(Wkt, QuotesKeepBracketsCommasAndBlanks) {
  // Round and square brackets are interchangeable, even within a pair: the round one closes B[ and
  // the square one closes A. Blanks outside quotes vanish, so "1 2" becomes 12, and what follows
  // the root's closing bracket is ignored.
  const auto root = CWktNode::ImportFromWkt(" A (\"x [1], y\",\r\n\t1 2,B[c)] and the rest");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->value(), "A");
  EXPECT_THAT(ChildValues(*root), testing::ElementsAre("x [1], y", "12", "B"));
}

TEST(Wkt, ChildrenAreOrderedBetweenThoseThatTheRuleDoesNotList) {
  // OTHER is not in the rule, so it keeps its place and the children on either side are sorted
  // separately: DATUM comes before axis but doesn't pass OTHER. Of the two UNIT nodes only the
  // second moves behind PRIMEM. The lower-case axis is recognised too.
  auto root = CWktNode::ImportFromWkt("GEOGCS[UNIT,UNIT,PRIMEM,OTHER,AUTHORITY,axis,DATUM]");
  root->FixupOrdering();
  EXPECT_THAT(ChildValues(*root), testing::ElementsAre("UNIT", "PRIMEM", "UNIT", "OTHER", "DATUM",
                                                       "axis", "AUTHORITY"));
}

TEST(Wkt, WhatIsNoKnownSystemIsRefusedAndResetsTheRecord) {
  // Nested 200,000 deep, with every bracket closed below, so the text has to be refused for what
  // it is and must not exhaust the stack of a recursive reader.
  std::string deep;
  for (int i = 0; i < 200'000; ++i) deep += "GEOGCS[";
  // The semi-minor axis is a * (1 - 1 / f) for an inverse flattening f: with f = 1 it is 0, and
  // with f = 0.5 it is -a. The name of 511 characters is one longer than the name accepted in the
  // loop below.
  const std::string texts[] = {
      "",
      "GEOGCS",
      "GEOGCS[\"g\"",
      "GEOGCS[\"g]",
      "GEOGCS[" + std::string(511, 'x') + "]",
      deep + "x" + std::string(200'000, ']'),
      "LOCAL_CS[\"site\",UNIT[\"Meter\",1]]",
      "PROJCRS[\"another dialect\"]",
      ProjectedWkt("Fuller"),
      // What GDAL writes of what WKT 1 cannot say, and other spheres of web maps.
      ProjectedWkt("Mercator_1SP", R"(,EXTENSION["PROJ4","+proj=tpers +h=1"])"),
      ProjectedWkt("Mercator_Auxiliary_Sphere", Parameter("Auxiliary_Sphere_Type", "2")),
      // Spheroids without an axis, or without a semi-minor one.
      GeographicWkt("d,SPHEROID[s,0,0]"),
      GeographicWkt("d,SPHEROID[s,-1,0]"),
      GeographicWkt("d,SPHEROID[s,6378137,1]"),
      GeographicWkt("d,SPHEROID[s,6378137,-300]"),
      "PROJCS[p," + GeographicWkt("d,SPHEROID[s,6378137,0.5]") + ",PROJECTION[Robinson]]",
      // Axes that we cannot give, and ESRI's south-oriented grids of a negative scale, which
      // PROJ refuses.
      ProjectedWkt("Cassini", R"(,AXIS["X",OTHER],AXIS["Y",OTHER])"),
      ProjectedWkt("Cassini", R"(,AXIS["X",NORTH],AXIS["Y",WEST])"),
      ProjectedWkt("Cassini", R"(,AXIS["X",EAST])"),
      ProjectedWkt("Krovak", Parameter("X_Scale", "-1")),
      ProjectedWkt("Transverse_Mercator", Parameter("Scale_Factor", "-1")),
      ProjectedWkt("Transverse_Mercator", Parameter("Scale_Factor", "nan")),
  };
  for (const std::string& text : texts) {
    // A name alone makes an acceptable GEOGCS, and 510 characters still fit. The record is filled
    // first, so that the last check shows a refused text clearing what was there before.
    CCoordSysDef record = Read("GEOGCS[" + std::string(510, 'x') + "]");
    // Only the start is printed, since the nested text runs to some 1.6 million characters.
    EXPECT_FALSE(record.FromWkt(text)) << text.substr(0, 40);
    EXPECT_TRUE(record.is_local);
  }
}

TEST(Wkt, AnEsriTextHasNoCodesButTheShiftOfItsDatum) {
  const CCoordSysDef record = Read(GeographicWkt());
  // The text carries no AUTHORITY, and 0 stands for a code that is not known. The shift in the
  // terms below is found all the same.
  EXPECT_EQ(record.geographic_code, 0);
  EXPECT_EQ(record.datum_code, 0);
  EXPECT_EQ(record.angular_unit_code, mcDegree);
  EXPECT_EQ(record.ExportToProj4(),
            "+proj=longlat +ellps=WGS84 +towgs84=0,0,0 +pm=greenwich +no_defs ");
  // By ESRI's name or by EPSG's code, with the ellipsoid of the tables' system on that datum.
  const std::pair<std::string, std::string> datums[] = {
      {"D_NTF,SPHEROID[Clarke_1880_IGN,6378249.2,293.4660212936265]", "+towgs84=-168,-60,320 "},
      {"Nouvelle Triangulation Francaise,SPHEROID[c,6378249.2,293.4660212936265]", "-168,-60,"},
      {"KKJ,SPHEROID[International,6378388,297],AUTHORITY[EPSG,6123]", "+towgs84=-90.7,"},
      {"D_NTF,SPHEROID[GRS_1980,6378137,298.257222101]", "+ellps=GRS80 +pm="},
      {"D_OSGB_1936,SPHEROID[Airy_1830,6377563.396,299.3249646]", "+ellps=airy +pm="},
      // A name of two datums whose shifts differ gives none, whichever code is lower.
      {"Guyane Francaise,SPHEROID[International_1924,6378388,297]", "+ellps=intl +pm="},
      {"Samboja,SPHEROID[Bessel_1841,6377397.155,299.1528128]", "+ellps=bessel +pm="},
  };
  for (const auto& [datum, terms] : datums) {
    // A failed export becomes an empty text, which fails the match and names the datum instead of
    // throwing.
    EXPECT_THAT(Read(GeographicWkt(datum)).ExportToProj4().value_or(""), HasSubstr(terms)) << datum;
  }
}

TEST(Wkt, TextsGiveTheirProj4Terms) {
  // With a scale of 1 or none, both parallels are written. With 0.5 the cone is taken for one with
  // a single parallel: 40 and 50 are dropped and the latitude of origin, 44, serves as lat_1.
  const std::string parallels = Parameter("Standard_Parallel_1", "40") +
                                Parameter("Standard_Parallel_2", "50") +
                                Parameter("Latitude_Of_Origin", "44");
  // The number is read as far as it goes: the sign is accepted and the letters after 15.5 are
  // ignored.
  const std::string meridian = Parameter("Central_Meridian", "+15.5deg");
  const auto cone = [&](const std::string& rest) {
    return ProjectedWkt("Lambert_Conformal_Conic", rest);
  };
  // A shift has three or seven values. Five values, or three followed by empty ones, count as
  // three; seven are kept even if the last four are zero; six give no shift at all.
  const auto shift = [](const std::string& values) {
    return GeographicWkt("d,SPHEROID[s,6378388,297],TOWGS84[" + values + "]");
  };
  // The false easting is in the projection's own unit, while +x_0 is in metres: 1000 feet of
  // 0.3048 give 304.8. A unit is known by its size, so Pied becomes ft as well, and a size without
  // a name here is written as +to_meter.
  const auto unit = [](const std::string& node) {
    return ProjectedWkt("robinson", Parameter("false_easting", "1000") + ",UNIT[" + node + "]");
  };
  // A blank at the end of a fragment makes the number match whole: "+lat_0=5 " would not be found
  // in +lat_0=50. Neighbouring terms count as well: "+y_0=0 +ellps=" shows that no +axis was
  // written between them.
  const std::pair<std::string, std::string> cases[] = {
      {cone(parallels), "+lat_1=40 +lat_2=50 +lat_0=44 "},
      {cone(parallels + Parameter("Scale_Factor", "1.0")), "+lat_1=40 +lat_2=50 +lat_0=44 "},
      {cone(parallels + Parameter("Scale_Factor", "0.5")), "+lat_1=44 +lat_0=44 +lon_0=0 +k_0=0.5"},
      {ProjectedWkt("Sinusoidal", meridian), "+lon_0=15.5 "},
      {ProjectedWkt("Gnomonic", Parameter("latitude_of_center", "5")), "+lat_0=5 "},
      {ProjectedWkt("Polar_Stereographic"), "+lat_0=90 +lat_ts=90 "},
      {ProjectedWkt("Mercator", Parameter("Standard_Parallel_1", "20")), "+lat_ts=20 "},
      // Six decimals where they hold the scale, else as many as it takes.
      {ProjectedWkt("Oblique_Stereographic", Parameter("scale_factor", "0.99990791")),
       "+k=0.99990791 "},
      {ProjectedWkt("Transverse_Mercator", Parameter("scale_factor", "0.9995")), "+k=0.999500 "},
      {ProjectedWkt("Transverse_Mercator", Parameter("scale_factor", "1.0000055")),
       "+k=1.0000055 "},
      {ProjectedWkt("Mercator", Parameter("scale_factor", "1.000006")), "+k=1.000006 "},
      {ProjectedWkt("Stereographic", Parameter("scale_factor", "0.9999")), "+k=0.999900 "},
      // ESRI's names of projections that have other names here.
      {ProjectedWkt("Gauss_Kruger", Parameter("Central_Meridian", "9")),
       "+proj=tmerc +lat_0=0 +lon_0=9 +k=1.000000 "},
      {ProjectedWkt("Double_Stereographic", Parameter("Scale_Factor", "0.9999079")),
       "+proj=stere +lat_0=0 +lon_0=0 +k=0.9999079 "},
      {ProjectedWkt("Stereographic_South_Pole", Parameter("Standard_Parallel_1", "-71")),
       "+proj=stere +lat_0=-90 +lat_ts=-71 "},
      {ProjectedWkt("Stereographic_North_Pole", Parameter("Standard_Parallel_1", "70")),
       "+proj=stere +lat_0=90 +lat_ts=70 "},
      {ProjectedWkt("Rectified_Skew_Orthomorphic_Natural_Origin",
                    Parameter("Azimuth", "-36.97") + Parameter("XY_Plane_Rotation", "-36.87")),
       "+alpha=-36.97 +gamma=-36.87 +no_uoff "},
      {ProjectedWkt("Rectified_Skew_Orthomorphic_Center", Parameter("XY_Plane_Rotation", "53")),
       "+alpha=0 +gamma=53 +k=1 "},
      // Declared axes: x is that of east or west, y that of north or south.
      {ProjectedWkt("Cassini", R"(,AXIS["X",SOUTH],AXIS["Y",WEST])"), "+y_0=0 +axis=swu "},
      {ProjectedWkt("Cassini", R"(,AXIS["Y",WEST],AXIS["X",SOUTH])"), "+y_0=0 +axis=wsu "},
      {ProjectedWkt("Cassini", R"(,AXIS["N",NORTH],AXIS["E",EAST])"), "+y_0=0 +ellps="},
      {ProjectedWkt("Polar_Stereographic", R"(,AXIS["E",SOUTH],AXIS["N",SOUTH])"),
       "+y_0=0 +ellps="},
      {ProjectedWkt("Transverse_Mercator_South_Orientated", R"(,AXIS["E",EAST],AXIS["N",NORTH])"),
       "+y_0=0 +axis=wsu "},
      {ProjectedWkt("Krovak", Parameter("X_Scale", "1") + Parameter("Y_Scale", "1") +
                                  Parameter("XY_Plane_Rotation", "0")),
       "+y_0=0 +axis=swu "},
      {ProjectedWkt("Krovak", Parameter("X_Scale", "-1") + Parameter("Y_Scale", "1") +
                                  Parameter("XY_Plane_Rotation", "90")),
       "+y_0=0 +ellps="},
      // GDAL's web maps: whatever the datum, its latitudes are taken for those of WGS 84.
      {R"(PROJCS["p",GEOGCS["g",DATUM["d",SPHEROID["s",6378137,0],TOWGS84[0,0,0,0,0,0,0]],)"
       R"(PRIMEM["Greenwich",0]],PROJECTION["Mercator_1SP"],)"
       R"(EXTENSION["PROJ4","+proj=merc +a=6378137 +b=6378137 +nadgrids=@null +wktext"]])",
       "+proj=webmerc +lon_0=0 +x_0=0 +y_0=0 +a=6378137 +b=6378137 +pm=greenwich "},
      // OGC's names of the two oblique Mercators, and ESRI's, whatever code the text has.
      {ProjectedWkt("Hotine_Oblique_Mercator", ",AUTHORITY[EPSG,21781]"), "+alpha=0 +no_uoff "},
      {ProjectedWkt("Hotine_Oblique_Mercator_Azimuth_Natural_Origin"), "+alpha=0 +no_uoff "},
      {ProjectedWkt("Hotine_Oblique_Mercator_Azimuth_Center"), "+alpha=0 +k=1 "},
      {ProjectedWkt("Oblique_Mercator", ",AUTHORITY[EPSG,26931]"), "+alpha=0 +k=1 "},
      {ProjectedWkt("Mercator_Auxiliary_Sphere", Parameter("Auxiliary_Sphere_Type", "0")),
       "+proj=webmerc +lon_0=0 "},
      {ProjectedWkt("Mercator_1SP",
                    R"(,EXTENSION["PROJ4","+proj=merc +a=1 +b=1 +nadgrids=@null"])"),
       "+proj=webmerc "},
      {shift("1,2,3"), "+towgs84=1,2,3 "},
      {shift("1,2,3,4,5"), "+towgs84=1,2,3 "},
      {shift("1,2,3,,,,"), "+towgs84=1,2,3 "},
      {shift("1,2,3,0,0,0,0"), "+towgs84=1,2,3,0,0,0,0 "},
      {shift("1,2,3,4,5,6"), "+ellps=intl +pm="},
      {GeographicWkt("D_North_American_1927,SPHEROID[s,1,2]"), "+ellps=clrk66 +datum=NAD27 "},
      {"GEOGCS[g,PRIMEM[Elsewhere,12.5]]", "+pm=12.5 "},
      // A meridian's name or code stands for its longitude only where the text gives that one.
      {"GEOGCS[g,PRIMEM[Roma,12.4523333333333,AUTHORITY[EPSG,8906]]]", "+pm=rome "},
      {"GEOGCS[g,PRIMEM[Roma,12,AUTHORITY[EPSG,8906]]]", "+pm=12 "},
      {"GEOGCS[g,PRIMEM[Greenwich,-3.687375]]", "+pm=-3.687375 "},
      {unit("Foot,0.3048"),
       "+x_0=304.8 +y_0=0 +ellps=WGS84 +towgs84=0,0,0 +pm=greenwich +units=ft "},
      {unit("Pied,0.3048"), "+units=ft "},
      {unit("Toise,1.949"), "+to_meter=1.949 "},
  };
  for (const auto& [wkt, terms] : cases) {
    EXPECT_THAT(Read(wkt).ExportToProj4().value_or(""), HasSubstr(terms)) << wkt;
  }
}

TEST(Wkt, FilesAreReadWhole) {
  const TempFolder folder;
  // A UTF-8 byte order mark before the text and a line break after it must not keep the file from
  // being read.
  WriteFile(folder / "marked.prj", "\xEF\xBB\xBF" + ProjectedWkt("Robinson") + "\r\n");
  // The first 50 characters leave brackets open, as in a file that was only partly written.
  WriteFile(folder / "cut.prj", GeographicWkt().substr(0, 50));
  const auto marked = CreateCoordSystemDataFromFile(folder / "marked.prj");
  // The pointer is tested first, so that a failed read is reported here instead of crashing the
  // test.
  EXPECT_TRUE(marked && marked->IsProjected());
  EXPECT_FALSE(CreateCoordSystemDataFromFile(folder / "cut.prj"));
  EXPECT_FALSE(CreateCoordSystemDataFromFile(folder / "missing.prj"));
  // A folder in place of a file gives null, just like a path that doesn't exist.
  EXPECT_FALSE(CreateCoordSystemDataFromFile(folder.path()));
}

}  // namespace
}  // namespace orvane::test
