#include <gtest/gtest.h>

#include "tests/support/files.h"
#include "tests/support/image_decoder.h"
#include "tests/support/pictures.h"
#include "tests/support/script.h"

namespace orvane::test {
namespace {

const std::string kFunctions = R"(
  Function System(code)
    Set System = CreateObject("Orvane.CoordSystem")
    System.Code = code
  End Function

  Function Box(left, top, right, bottom)
    Set Box = CreateObject("Orvane.Shape")
    Box.MakeRectangle left, top, right, bottom
  End Function
)";

/// Draws a red layer of rectangles in degrees twice, on a Mercator map with 100 km to the pixel and
/// its origin at the pixel (10, 90). Then prints the right side of the first rectangle.
const std::string kDrawTwice = kFunctions + R"(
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

/// Draws points, given in degrees, on a map of 100 by 100 pixels. The arguments are the file, the
/// map's system, how far its view reaches from the origin (0 for the full extent) and the points.
const std::string kDrawPoints = kFunctions + R"(
  Set args = WScript.Arguments
  Set points = CreateObject("Orvane.PointDataSource")
  For i = 3 To args.Count - 1 Step 2
    points.AddPoint CDbl(args(i)), CDbl(args(i + 1))
  Next

  Set map = CreateObject("Orvane.Map")
  map.Width = 100
  map.Height = 100
  map.BackColor = vbWhite
  map.ImageFormat = mcBMP
  map.AddLayer points
  Set map.Layer(0).CoordinateSystem = System(mcGCS_WGS1984)
  Set map.CoordinateSystem = System(CLng(args(1)))
  reach = CDbl(args(2))
  If reach > 0 Then Set map.FullExtent = Box(-reach, reach, reach, -reach).Extent
  map.SaveImage args(0)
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

TEST(Reprojection, FindsPointsThatTheOutlineOfTheViewDoesNotReach) {
  const struct {
    const char* place;
    std::vector<std::string> arguments;
    LONG left, right;  ///< The pixels of the outermost points.
  } cases[] = {
      {"the only point", {"54004", "0", "30", "40"}, 50, 50},
      {"the date line", {"54004", "3E7", "-179.9", "0", "179.9", "0"}, 17, 83},
      {"the pole", {"102017", "1E6", "0", "90", "90", "85.5"}, 50, 75},
  };
  const TempFolder folder;
  for (auto [place, arguments, left, right] : cases) {
    arguments.insert(arguments.begin(), folder / "points.bmp");
    EXPECT_EQ(ScriptOutput(kDrawPoints, arguments), "");
    const RECT painted = PaintedBounds(DecodeImageFile(folder / "points.bmp"));
    const LONG radius = (painted.bottom - painted.top) / 2;
    EXPECT_NEAR(painted.left + radius, left, 2) << place;
    EXPECT_NEAR(painted.right - radius, right, 2) << place;
  }
}

}  // namespace
}  // namespace orvane::test
