/*
 * Runs one script that carries points from memory through a shapefile and its index into a map
 * layer, then queries them and copies the matches into a new layer.
 */
#include <gtest/gtest.h>

#include "tests/support/files.h"
#include "tests/support/script.h"

namespace orvane::test {
namespace {

TEST(DataScript, BuildsExportsIndexesAndQueriesALayer) {
  const TempFolder folder;
  // The pattern finds Paris and Parma whatever their case, but not the unlabelled third point.
  // Hence the mean (2 + 6) / 2 = 4 and an extent of only 3 by 4.
  EXPECT_EQ(ScriptOutput(R"vbs(
    path = WScript.Arguments(0)
    Set points = CreateObject("Orvane.PointDataSource")
    points.AddPoint 0, 0, "Paris", "2"
    points.AddPoint 3, 4, "Parma", "6"
    points.AddPoint 9, 9
    WScript.Echo points.Count & " " & points.Export(path)
    WScript.Echo "" & CreateObject("Orvane.Tools").BuildIndex(path)

    Set map = CreateObject("Orvane.Map")
    map.AddLayer path
    Set found = map.Layer(0).SearchExpression("LIKE(Label, 'par*')")
    Set copies = CreateObject("Orvane.DynamicLayer")
    Do Until found.EOF
      WScript.Echo found("label") & " " & found.Value(0) & " " & copies.AddShape(found.Shape)
      found.MoveNext
    Loop
    WScript.Echo found.CalculateStatistics("Tag").Mean

    map.AddLayer copies
    WScript.Echo map.Layer(0).Extent.Width & " " & map.Layer(0).Extent.Height
  )vbs",
                         {folder / "places.shp"}),
            "3 True\nTrue\nParis 2 0\nParma 6 1\n4\n3 4\n");
}

}  // namespace
}  // namespace orvane::test
