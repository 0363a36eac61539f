#include "map/view/shape_painter.h"

#include <gtest/gtest.h>

#include "geometry/point_set_geometry.h"
#include "map/drawers/line_drawer.h"
#include "tests/support/pictures.h"

namespace orvane::test {
namespace {

/// A line of seven parts on a canvas of 100 x 50, given in pixels: four lie beyond one side each,
/// one of them just within the margin of a 3-pixel pen, and two cross the canvas.
TEST(ShapePainter, PassesOverPartsThatLieWhollyBeyondOneSide) {
  CPointSetGeometry line(mcLineShape);
  for (const auto& [from, to] : {std::pair<DPoint, DPoint>{{-30, 10}, {-3, 40}},
                                 {{-30, 10}, {-2, 40}},
                                 {{120, 0}, {103, 60}},
                                 {{10, -10}, {90, -3}},
                                 {{10, 53}, {90, 80}},
                                 {{10, 10}, {90, 40}},
                                 {{-50, 20}, {150, 20}}}) {
    line.AddPart(std::array{from, to});
  }
  const MemoryDC surface = WhiteSurface(100, 50);
  const CDrawTarget target{surface.handle()};
  CShapePainter painter(target, {0, 0, 100, 50}, DeviceTransform{});

  const auto pen = MakeRef<CLineDrawer>(3, Stroke{});
  const CActiveDrawer active(target, pen.get());
  EXPECT_EQ(painter.DrawShape(line, pen.get(), true).GetPartCount(), 3);
  // Without a margin, what is beyond the left or the top side would run along the canvas's first
  // column or row, where labels may go.
  EXPECT_EQ(painter.DrawShape(line, nullptr, true).GetPartCount(), 5);
  EXPECT_EQ(painter.DrawShape(line, nullptr, false).GetPartCount(), 7);
}

}  // namespace
}  // namespace orvane::test
