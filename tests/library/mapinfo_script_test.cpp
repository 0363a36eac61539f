/*
 * Checks that a MapInfo table behaves like the shapefile it was converted from. `DrawAndSearch`
 * runs one script that draws a layer at two zooms and prints four searches, and its `Outcome` is
 * compared between formats, with and without an index, and between threads. The remaining tests
 * cover reprojection through a projection file and when GDAL gets loaded.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <future>

#include "tests/support/files.h"
#include "tests/support/gdal/mapinfo_tables.h"
#include "tests/support/script.h"
#include "tests/support/shapefiles.h"

namespace orvane::test {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Draws a layer at two zooms into the files that begin with argument 1, and prints searches.
constexpr std::string_view kDrawAndSearch = R"(
  Sub List(records)
    If records Is Nothing Then WScript.Echo "nothing" : Exit Sub
    Do Until records.EOF
      WScript.Echo records.FeatureID & " " & records("name")
      records.MoveNext
    Loop
  End Sub

  Function Box(left, top, right, bottom)
    Set Box = CreateObject("Orvane.Rectangle")
    Box.Left = left : Box.Top = top : Box.Right = right : Box.Bottom = bottom
  End Function

  Set map = CreateObject("Orvane.Map")
  map.ImageFormat = mcBMP
  If Not map.AddLayer(WScript.Arguments(0)) Then Err.Raise 5
  Set layer = map.Layer(0)
  layer.Symbol.FillColor = RGB(200, 220, 160)
  layer.Symbol.LineColor = 0
  layer.LabelField = "name"
  layer.ShowLabels = True
  Set map.FullExtent = Box(-500, 500, 500, -500)
  Set map.Extent = Box(-181.3, 91.7, 182.9, -93.1)
  map.SaveImage WScript.Arguments(1) & "world.bmp"
  Set africa = Box(10.13, -10.37, 41.29, -36.11)
  Set map.Extent = africa
  map.SaveImage WScript.Arguments(1) & "africa.bmp"

  List layer.SearchShape(africa, mcInside)
  List layer.SearchShape(africa, mcIntersect, "name < ""N""")
  List layer.SearchByDistanceEx(africa.Center, 9, mcIntersect, "", True)
  List layer.SearchExpression("Left(name, 1) = ""L""")
)";

class MapInfoScripts : public testing::Test {
 protected:
  struct Outcome {
    std::string searches, world, africa;
    bool operator==(const Outcome&) const = default;
    // gtest calls this to describe a mismatch. It prints the searches alone, since the pictures
    // are binary.
    friend void PrintTo(const Outcome& outcome, std::ostream* out) { *out << outcome.searches; }
  };

  Outcome DrawAndSearch(const std::string& path) const {
    const TempFolder pictures;
    // The braces guarantee evaluation from left to right, so the script has saved both pictures
    // before they are read. Joining an empty name leaves a separator at the end of the folder, to
    // which the script appends "world.bmp".
    return {ScriptOutput(kDrawAndSearch, {path, pictures / ""}), ReadFile(pictures / "world.bmp"),
            ReadFile(pictures / "africa.bmp")};
  }

  // The rivers differ in how they lie to the script's `africa` box: Zambezi and the two-part
  // Limpopo are inside, Congo crosses its northern edge at -10.37, and Amazon is far outside.
  // Inside and intersecting searches thus give different answers.
  std::string Rivers() const {
    return WriteShapefile(
        folder_ / "rivers.shp", mcLineShape, {{"name"}},
        {{{{{23, -11}, {25, -18}, {36, -18.5}}}, {"Zambezi"}},
         {{{{26, -25}, {29, -22}}, {{30, -22}, {32, -23}, {33.5, -25}}}, {"Limpopo"}},
         {{{{29, -11}, {25, 1}, {12, -6}}}, {"Congo"}},
         {{{{-73, -4}, {-50, 0}}}, {"Amazon"}}});
  }

  const TempFolder folder_;
};

TEST_F(MapInfoScripts, ATableDrawsAndAnswersAsItsShapefileWithAndWithoutAnIndex) {
  for (const std::string& shapefile : {CopyExample("cities", folder_.path()), Rivers(),
                                       CopyExample("countries", folder_.path())}) {
    SCOPED_TRACE(shapefile);
    const Outcome expected = DrawAndSearch(shapefile);
    // The script prints "nothing" where a search returns no recordset. Two formats that failed
    // alike would otherwise count as equal.
    ASSERT_THAT(expected.searches, Not(HasSubstr("nothing")));
    const std::string table = ConvertToTable(shapefile);
    EXPECT_EQ(DrawAndSearch(table), expected);

    // The table is searched again with its index in place. The check for the `.ttx` file makes
    // sure that the second comparison really has one to use.
    ScriptOutput(R"(CreateObject("Orvane.Tools").BuildIndex WScript.Arguments(0))", {table});
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(table).replace_extension(".ttx")));
    EXPECT_EQ(DrawAndSearch(table), expected);
  }
}

TEST_F(MapInfoScripts, EightMapsDrawOneTableAtOnce) {
  const std::string table = ConvertToTable(CopyExample("countries", folder_.path()));
  // The reference result is made before any thread starts. Each call saves into a folder of its
  // own, so the threads share just the files of the table.
  const Outcome alone = DrawAndSearch(table);
  std::vector<std::future<Outcome>> threads(8);
  for (auto& thread : threads) {
    // `std::launch::async` forces a thread for each call. The default policy may put the work off
    // until `get()`, and the maps would then be drawn one after the other.
    thread = std::async(std::launch::async, [&] { return DrawAndSearch(table); });
  }
  for (auto& thread : threads) EXPECT_EQ(thread.get(), alone);
}

TEST_F(MapInfoScripts, AProjectionFileLetsTheMapReprojectTheTable) {
  // Both points lie at longitude 3, so their easting is the same at either latitude: 500000, the
  // false easting of UTM. Coordinates left in degrees would print 3.
  const std::string table = ConvertToTable(
      WriteShapefile(folder_ / "a.shp", mcPointShape, {{"name"}}, {{{{{3, 0}}}}, {{{{3, 45}}}}}));
  std::filesystem::copy(SourcePath("examples/data/cities.prj"), folder_ / "a.tpj");
  EXPECT_EQ(ScriptOutput(R"(
    Set map = CreateObject("Orvane.Map")
    Set utm = CreateObject("Orvane.CoordSystem")
    utm.Code = 32631
    Set map.CoordinateSystem = utm
    map.AddLayer WScript.Arguments(0)
    WScript.Echo Round(map.FullExtent.Center.X)
  )",
                         {table}),
            "500000\n");  // The central meridian of the zone is 3 degrees east.
}

TEST_F(MapInfoScripts, GdalIsLoadedForATableAndForNothingElse) {
  WriteFile(folder_ / "add.vbs", R"(CreateObject("Orvane.Map").AddLayer WScript.Arguments(0))");
  const auto libraries_loaded_for = [&](const std::string& path) {
    // `LD_DEBUG=files` makes the glibc loader report the libraries it loads on standard error,
    // which goes to the log. A new process is needed for each path, because a library loaded for
    // one file could still be there for the next.
    const std::string command = "LD_DEBUG=files '" + BuildPath("bin/orvane-script") + "' '" +
                                folder_ / "add.vbs" + "' '" + path + "' 2>'" + folder_ / "log'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return ReadFile(folder_ / "log");
  };
  const std::string shapefile = Rivers();
  EXPECT_TRUE(libraries_loaded_for(ConvertToTable(shapefile)).find("libgdal") != std::string::npos);

  WriteFile(folder_ / "photo.tab",
            "!table\nDefinition Table\n  File \"a.tif\"\n  Type \"RASTER\"\n");
  // A name that ends in .tab is not enough to load GDAL: the raster table and the path without a
  // file must do without it too.
  for (const std::string& path :
       {shapefile, folder_ / "rivers.dbf", folder_ / "photo.tab", folder_ / "missing.tab"}) {
    EXPECT_EQ(libraries_loaded_for(path).find("libgdal"), std::string::npos) << path;
  }
}

}  // namespace
}  // namespace orvane::test
