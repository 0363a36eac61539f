#include <gtest/gtest.h>

#include "tests/support/files.h"
#include "tests/support/image_decoder.h"
#include "tests/support/pictures.h"
#include "tests/support/script.h"

namespace orvane::test {
namespace {

/// Draws a red layer of rectangles in degrees twice, on a Mercator map with 100 km to the pixel and
/// its origin at the pixel (10, 90). Then prints the right side of the first rectangle.
constexpr std::string_view kDrawTwice = R"(
  Function System(code)
    Set System = CreateObject("Orvane.CoordSystem")
    System.Code = code
  End Function

  Function Box(left, top, right, bottom)
    Set Box = CreateObject("Orvane.Shape")
    Box.MakeRectangle left, top, right, bottom
  End Function

  Set shapes = CreateObject("Orvane.DynamicLayer")
  shapes.LayerType = mcPolygonLayer
  Set first = Box(20, 45, 40, 20)
  shapes.AddShape first
  shapes.AddShape Box(60, 90, 70, 10)  ' The pole has no place on this map.

  Set map = CreateObject("Orvane.Map")
  map.Width = 100
  map.Height = 100
  map.BackColor = vbWhite
  map.ImageFormat = mcBMP
  map.AddLayer shapes
  map.Layer(0).Symbol.FillColor = vbRed
  map.Layer(0).Symbol.LineColor = vbRed
  Set map.Layer(0).CoordinateSystem = System(mcGCS_WGS1984)
  Set map.CoordinateSystem = System(mcPCS_WorldMercator)
  Set map.FullExtent = Box(-2E7, 2E7, 2E7, -2E7).Extent
  Set map.Extent = Box(-1E6, 9E6, 9E6, -1E6).Extent

  map.SaveImage WScript.Arguments(0)
  map.SaveImage WScript.Arguments(1)
  WScript.Echo first.Part(0).Extent.Right
)";

TEST(Reprojection, DrawsCopiesOfTheShapesThatCanBeTransformed) {
  const TempFolder folder;
  EXPECT_EQ(ScriptOutput(kDrawTwice, {folder / "1.bmp", folder / "2.bmp"}), "40\n");
  EXPECT_TRUE(ReadFile(folder / "1.bmp") == ReadFile(folder / "2.bmp"));

  // Eastings of 2,226 to 4,453 km and northings of 2,258 to 5,591 km, and nothing else.
  const RECT painted = PaintedBounds(DecodeImageFile(folder / "1.bmp"));
  EXPECT_NEAR(painted.left, 10 + 22, 1);
  EXPECT_NEAR(painted.right, 10 + 45, 1);
  EXPECT_NEAR(painted.top, 90 - 56, 1);
  EXPECT_NEAR(painted.bottom, 90 - 22, 1);
}

}  // namespace
}  // namespace orvane::test
