/*
 * Checks the measures, the spatial tests, the binary form and the editing of a polygon shape
 * through scripts. The tests start from the same square with a hole, which a shared piece of
 * script builds from two closed rings.
 */
#include <gtest/gtest.h>

#include "platform/system/byte_writer.h"
#include "tests/support/script.h"

namespace orvane::test {
namespace {

/// Leaves `plot` a square of side 10 with a square hole of side 4.
const std::string kBuildPlot = R"(
Function Ring(coordinates)
  Dim points, i
  Set points = CreateObject("Orvane.Points")
  For i = 0 To UBound(coordinates) Step 2
    points.AddPoint coordinates(i), coordinates(i + 1)
  Next
  Set Ring = points
End Function

Set plot = CreateObject("Orvane.Shape")
plot.ShapeType = 2
plot.AddPart Ring(Array(0, 0, 0, 10, 10, 10, 10, 0, 0, 0))
plot.AddPart Ring(Array(1, 3, 5, 3, 5, 7, 1, 7, 1, 3))
)";

// The centroid's x is (100 x 5 - 16 x 3) / 84.
TEST(ShapeScript, MeasuresAndTestsAPolygonWithAHole) {
  // The area is 100 - 16 and the length 40 + 16, as the hole's edge counts. The four probes lie in
  // the hole, across its right edge at x = 5, in the solid part and outside.
  EXPECT_EQ(ScriptOutput(kBuildPlot + R"(
WScript.Echo plot.Area, plot.Length, Round(plot.Centroid.X, 4), plot.Centroid.Y
Set probe = CreateObject("Orvane.Shape")
For Each x In Array(2, 4.5, 7, 12)
  probe.MakeRectangle x, 5, x + 1, 4
  WScript.Echo plot.Intersects(probe) & " " & plot.Contains(probe)
Next
)"),
            "84 56 5.381 5\nFalse False\nTrue False\nTrue True\nFalse False\n");
}

TEST(ShapeScript, ShapeDataIsAShapefileRecordThatAnotherShapeTakes) {
  ByteWriter record;
  record.WriteBigEndian<LONG>(1);
  // The length counts 16-bit words after the 8-byte header: (44 + 8 + 160) / 2 = 106.
  record.WriteBigEndian<LONG>((44 + 2 * 4 + 10 * 16) / 2);
  record.Write<LONG>(5);
  record.WriteAll<double>(std::array<double, 4>{0, 0, 10, 10});
  // Two parts, ten points, and the index at which each part starts.
  record.WriteAll<LONG>(std::array{2, 10, 0, 5});
  record.WriteAll<double>(std::array<double, 10>{0, 0, 0, 10, 10, 10, 10, 0, 0, 0});
  record.WriteAll<double>(std::array<double, 10>{1, 3, 5, 3, 5, 7, 1, 7, 1, 3});

  EXPECT_EQ(ScriptOutput(kBuildPlot + R"(
Set copy = CreateObject("Orvane.Shape")
copy.ShapeData = plot.ShapeData
Response.BinaryWrite copy.ShapeData
)"),
            AsText(record.bytes()));
}

TEST(ShapeScript, ChangingAPointOfAPartChangesTheShape) {
  // Moving (10, 10) to (10, 20) makes the outer ring a trapezoid of 10 x (10 + 20) / 2 = 150, less
  // 16 for the hole.
  EXPECT_EQ(ScriptOutput(kBuildPlot + R"(
WScript.Echo plot.Extent.Top
Set corner = plot.Part(0).Point(2)
corner.Y = 20
Set plot.Part(0).Point(2) = corner
WScript.Echo plot.Extent.Top & " " & plot.Area
)"),
            "10\n20 134\n");
}

}  // namespace
}  // namespace orvane::test
