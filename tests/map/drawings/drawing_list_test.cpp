/*
 * Queues points, lines, boxes, texts, labels and images in a CDrawingList and checks what
 * DrawUserDrawings puts on the canvas of a Scene, here 200 by 100 pixels. An item carries the
 * units it was queued with, and a draw call asks for one kind of units. The expected bounds and
 * pixel counts follow from solid figures of known size.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/point_set_geometry.h"
#include "map/drawers/point_drawer.h"
#include "map/drawings/draw_user_drawings.h"
#include "platform/gdi/drawing.h"
#include "platform/system/rect.h"
#include "tests/map/scene.h"

namespace orvane::test {
namespace {

// Outline and fill share a colour, so a figure can be counted as one block. A point becomes a
// square of 8 pixels, 4 to each side.
ComPtr<CDrawer> Solid(COLORREF color) {
  return MakeRef<CPointDrawer>(8, Stroke{mcSolidLine, color}, Fill{mcSolidFill, color},
                               mcSquarePoint);
}

class DrawingList : public testing::Test {
 protected:
  /// Draws the items of one kind of units, and gives the bounds of all that is on the canvas.
  RECT Draw(DrawingUnits units) {
    DrawUserDrawings(scene_.params(), list_, units);
    return PaintedBounds(scene_.picture());
  }

  Scene scene_;
  CDrawingList list_;
  ComPtr<CFontData> font_ = MakeRef<CFontData>();
};

TEST_F(DrawingList, DrawsEachItemInThePassOfItsUnits) {
  // The corners come in reverse order, and fractions are cut off: 100.9 and 50.9 become 100 and
  // 50, where rounding would give 101 and 51.
  list_.AddRectangle({100.9, 50.9, 20, 10}, Solid(kRed), mcPixels);
  list_.AddPoint(scene_.MapPoint({30, 20}), Solid(kBlue), mcMapUnits);
  // These units are neither of the two kinds, so the point must show in neither draw; it would
  // carry the bounds past x = 100.
  list_.AddPoint({150, 80}, Solid(kGreen), DrawingUnits{2});
  EXPECT_EQ(Draw(mcMapUnits), (RECT{26, 16, 34, 24}));
  EXPECT_EQ(Draw(mcPixels), (RECT{20, 10, 100, 50}));
  EXPECT_EQ(CountPixels(scene_.picture(), kRed), 80 * 40);
}

TEST_F(DrawingList, DrawsAnEllipseInItsBox) {
  list_.AddEllipse({60, 50, 20, 10}, Solid(kRed), mcPixels);
  EXPECT_EQ(Draw(mcPixels), (RECT{20, 10, 60, 50}));
  EXPECT_NEAR(CountPixels(scene_.picture(), kRed), 3.14 * 20 * 20, 40);
}

TEST_F(DrawingList, PassesOverWhatDoesNotTouchTheCanvas) {
  // The point decides, not its figure: a square around x = 201 would still reach columns 197 to
  // 199, yet it is passed over. At x = 200 the point counts as touching, and the left half of its
  // square shows.
  list_.AddPoint({201, 20}, Solid(kRed), mcPixels);
  list_.AddPoint({200, 50}, Solid(kRed), mcPixels);
  list_.AddPoint(scene_.MapPoint({-2, 50}), Solid(kRed), mcMapUnits);
  for (const DrawingUnits units : {mcMapUnits, mcPixels}) {
    for (const double nowhere : {double{NAN}, double{INFINITY}, -1e300}) {
      list_.AddPoint({nowhere, 5}, Solid(kRed), units);
      list_.AddString({5, nowhere}, "Lost", font_, units);
    }
  }
  EXPECT_EQ(Draw(mcMapUnits), RECT{});
  EXPECT_EQ(Draw(mcPixels), (RECT{196, 46, 200, 54}));
}

TEST_F(DrawingList, JoinsRoadsWhereTheyCross) {
  const auto road = MakeRef<CLineDrawer>(5, Stroke{mcRoadLine, kBlack, kRed});
  list_.AddLine({-1e12, 4}, {1e12, 4}, road, mcPixels);
  list_.AddLine({4, 0}, {4, 50}, road, mcPixels);
  Draw(mcPixels);
  const Sketch sketch = SketchOf(scene_.picture());
  // Both casings are laid before either inner line, so red runs through the crossing. If the roads
  // were finished one after the other, the casing of the second would cut the first at columns 2
  // and 6 of row 4.
  EXPECT_EQ(sketch[2].substr(0, 9), "###rrr###");
  EXPECT_EQ(sketch[4].substr(0, 9), "rrrrrrrrr");
}

TEST_F(DrawingList, DrawsALineFromFarAwayWhereItCrossesTheCanvas) {
  constexpr double kFar = 0x1p83;  // About 1e25 pixels off.
  struct Case {
    DPoint from, to;
    int pixels;
    POINT on;
  };
  // A line across the canvas paints 200 columns or 100 rows; the one that ends at (50, 50) paints
  // 50 pixels, as its end pixel is left out. At 2^1000 the product of two coordinates exceeds the
  // range of a double, so clipping cannot rest on such products.
  for (const auto& [from, to, pixels, on] : {
           Case{{-kFar, 40}, {kFar, 40}, 200, {123, 40}},
           Case{{30, kFar}, {30, -kFar}, 100, {30, 77}},
           Case{{-kFar, -kFar}, {kFar, kFar}, 100, {77, 77}},
           Case{{kFar, kFar}, {-0x1p60, -0x1p60}, 100, {5, 5}},
           Case{{-kFar, -kFar}, {50, 50}, 50, {49, 49}},
           Case{{-0x1p1000, -0x1p1000}, {0x1p1000, 0x1p1000}, 100, {98, 98}},
       }) {
    Scene scene;
    CDrawingList list;
    list.AddLine(from, to, MakeRef<CLineDrawer>(1, Stroke{}), mcPixels);
    DrawUserDrawings(scene.params(), list, mcPixels);
    EXPECT_EQ(CountPixels(scene.picture(), kBlack), pixels) << from.x << " " << to.x;
    EXPECT_EQ(scene.picture().GetPixel(on.x, on.y), kBlack) << from.x << " " << to.x;
  }
}

TEST_F(DrawingList, PutsAStringsTopLeftCornerOnItsPointInTheFontAsItIsNow) {
  list_.AddString({40, 30}, "H", font_, mcPixels);
  // The height changes after queueing; a font copied by AddString would keep the earlier one.
  font_->settings().face.height = 40;
  const RECT ink = Draw(mcPixels);
  EXPECT_EQ(IntersectRect(ink, {40, 30, 70, 70}), ink);
  EXPECT_GT(Height(ink), 20);
}

TEST_F(DrawingList, LabelsACopyOfAShapeWithoutDrawingIt) {
  const auto square = MakeRef<CPointSetGeometry>(mcPolygonShape);
  square->AddPart(DRect{100, 10, 180, 90}.ToRing());
  list_.AddLabel("Park", *square, font_, mcPixels);
  // The original changes after queueing, too. A shared shape would pull the label away from the
  // centre at (140, 50).
  square->AddPoint({0, 0});
  const RECT ink = Draw(mcPixels);
  EXPECT_NEAR((ink.left + ink.right) / 2, 140, 6);
  EXPECT_NEAR((ink.top + ink.bottom) / 2, 50, 6);
  // The square is 80 pixels high, so ink this low means that its outline was not drawn.
  EXPECT_LE(Height(ink), 12);
}

TEST_F(DrawingList, LabelsAPolygonInPixelsBesideItsHole) {
  const auto frame = MakeRef<CPointSetGeometry>(mcPolygonShape);
  frame->AddPart(DRect{10, 10, 190, 90}.ToRing());
  // The middle of the frame, (100, 50), lies in this hole; the widest solid part is the strip from
  // x = 10 to 70.
  frame->AddPart(DRect{70, 15, 185, 85}.ToRing());
  list_.AddLabel("Park", *frame, font_, mcPixels);
  const RECT ink = Draw(mcPixels);
  // An empty rectangle would pass the containment check below.
  EXPECT_FALSE(IsRectEmpty(ink));
  EXPECT_EQ(IntersectRect(ink, {10, 10, 70, 90}), ink);
}

TEST_F(DrawingList, LetsAnImageSourceDrawItselfAtItsPixel) {
  struct Stamp : CRefCounted<IImageSource> {
    void DrawTo(const CDrawTarget& target, LONG x, LONG y) override {
      SetPixel(target.dc, x, y, kRed);
    }
  };
  list_.AddDrawable(MakeRef<Stamp>(), {7, 9});
  EXPECT_EQ(Draw(mcPixels), (RECT{7, 9, 8, 10}));
}

TEST_F(DrawingList, RemembersTheExtentOfAllThatWasQueuedInMapUnits) {
  list_.AddLine({5, 1}, {2, 7}, Solid(kRed), mcMapUnits);
  list_.Clear();
  list_.AddString({9, 3}, "East", font_, mcMapUnits);
  list_.AddPoint({100, 100}, Solid(kRed), mcPixels);
  list_.AddPoint({INFINITY, 0}, Solid(kRed), mcMapUnits);
  EXPECT_FALSE(list_.AddPoint({-100, -100}, nullptr, mcMapUnits));
  // The extent outlives Clear: the line still gives 2, 7 and 1, and the string adds 9. Top is
  // greater than bottom, as y grows upwards on the map.
  EXPECT_EQ(list_.GetExtent(), (DRect{2, 7, 9, 1}));
  // The string, the pixel point and the point at infinity, which is queued although it has no part
  // in the extent.
  EXPECT_EQ(list_.items().size(), 3u);
}

}  // namespace
}  // namespace orvane::test
