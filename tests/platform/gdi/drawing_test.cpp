/*
 * Checks lines, polygons, rectangles and ellipses drawn with all sorts of pens and brushes. Small
 * cases compare exact sketches made by Draw, which gives each drawing its own white surface.
 * Larger ones generate shapes from fixed seeds and compare two ways to the same picture: clipped
 * against cut out afterwards, or drawn together against laid over one another. The tests of very
 * wide pens also read the work counters of the context, to bound how many pixels and rows were
 * visited. The last tests use coordinates at the limits of a LONG.
 */
#include "platform/gdi/drawing.h"

#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "platform/gdi/dc_state.h"
#include "platform/gdi/device_context.h"
#include "platform/system/rect.h"
#include "tests/support/pictures.h"

namespace orvane::test {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

constexpr LONG kMin = std::numeric_limits<LONG>::min();
constexpr LONG kMax = std::numeric_limits<LONG>::max();

// The pen and brush are selected before the callback runs, so a callback may replace them. The
// handle is valid only during the callback, as the surface goes when this returns.
Sketch Draw(LONG width, LONG height, Pen pen, Brush brush, const std::function<void(HDC)>& draw) {
  const MemoryDC surface = WhiteSurface(width, height);
  SelectObject(surface.handle(), pen);
  SelectObject(surface.handle(), brush);
  draw(surface.handle());
  return SketchOf(surface.bitmap());
}

TEST(Drawing, LinesLeaveOutTheirLastPointAndBreakTiesTowardsTheSmallerCoordinate) {
  const auto line = [](std::vector<POINT> points) {
    return Draw(5, 2, {}, {}, [&](HDC dc) { Polyline(dc, points); });
  };
  // The exact heights at x = 0 to 3 are 0, 0.25, 0.5 and 0.75. The tie at x = 2 goes to row 0 in
  // both directions, so the two sketches differ only in which end is left out.
  EXPECT_THAT(line({{0, 0}, {4, 1}}), ElementsAre("###..", "...#."));
  EXPECT_THAT(line({{4, 1}, {0, 0}}), ElementsAre(".##..", "...##"));
  // Repeated points add nothing, and a line made only of them paints no pixel.
  EXPECT_THAT(line({{0, 0}, {0, 0}, {2, 0}, {2, 0}}), ElementsAre("##...", "....."));
  EXPECT_THAT(line({{1, 1}, {1, 1}}), Each("....."));
}

TEST(Drawing, HolesStayEmptyAndCountsAreChecked) {
  // Both rings turn the same way, so the hole appears because overlaps are counted as even or odd;
  // filling by winding number would paint it.
  const POINT rings[] = {{0, 0}, {5, 0}, {5, 3}, {0, 3}, {1, 1}, {3, 1}, {3, 2}, {1, 2}};
  const auto fill = [&](std::vector<LONG> counts, bool accepted) {
    return Draw(6, 4, kNullPen, CreateSolidBrush(kRed),
                [&](HDC dc) { EXPECT_EQ(PolyPolygon(dc, rings, counts), accepted); });
  };
  // A ring of no points is accepted. The counts {4, 5} ask for 9 of the 8 points, while {9, -1}
  // add up to 8 and must be refused for the negative count.
  EXPECT_THAT(fill({4, 0, 4}, true), ElementsAre("rrrrr.", "r..rr.", "rrrrr.", "......"));
  EXPECT_THAT(fill({4, 5}, false), Each("......"));
  EXPECT_THAT(fill({9, -1}, false), Each("......"));
}

TEST(Drawing, SmallRectanglesAndEllipsesKeepTheirShape) {
  const auto shapes = [](HDC dc) {
    // Corners may come in either order, and the right and bottom edges are left out: {9, 0, 6, 3}
    // covers columns 6 to 8 and rows 0 to 2. A box of one pixel is all outline, and one without
    // width paints nothing.
    Ellipse(dc, {5, 5, 0, 0});
    Rectangle(dc, {9, 0, 6, 3});
    Rectangle(dc, {6, 4, 7, 5});
    Ellipse(dc, {8, 4, 9, 5});
    Rectangle(dc, {10, 0, 10, 5});
    Ellipse(dc, {11, 0, 13, 2});
  };
  EXPECT_THAT(Draw(13, 5, {}, CreateSolidBrush(kRed), shapes),
              ElementsAre(".###..###..##",  //
                          "#rrr#.#r#..##",  //
                          "#rrr#.###....",  //
                          "#rrr#........",  //
                          ".###..#.#...."));
}

TEST(Drawing, WideDashesIncludeTheirCapsAndRunOnAcrossVertices) {
  const std::pair<PenStyle, const char*> cases[] = {
      {PS_DASH, "######..######..######.."},
      {PS_DOT, "##..##..##..##..##..##.."},
      {PS_DASHDOT, "######..##..######..##.."},
      {PS_DASHDOTDOT, "######..##..##..######.."},
  };
  // The caps of the pen reach back to column 0. A dash shows 6 pixels and a gap 2, so dashes begin
  // at 0, 8 and 16; starting afresh at the vertices 4 and 11 would shift them. The path ends far
  // outside the surface, which keeps its last cap out of sight.
  const POINT path[] = {{1, 1}, {4, 1}, {11, 1}, {40, 1}};
  for (const auto& [style, row] : cases) {
    EXPECT_THAT(Draw(24, 3, {style, 2}, {}, [&](HDC dc) { Polyline(dc, path); }),
                ElementsAre(row, row, std::string(24, '.')));
  }
}

TEST(Drawing, TheOpaqueModeFillsTheGapsOfDashesAndHatches) {
  const auto draw = [](HDC dc) {
    // In this mode the gaps take the background colour: dots and gaps of 3 pixels alternate in row
    // 0, and row 1 is blue except for the hatch line at column 4.
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, kBlue);
    Line(dc, {0, 0}, {8, 0});
    SelectObject(dc, kNullPen);
    Rectangle(dc, {0, 1, 9, 3});
  };
  EXPECT_THAT(Draw(8, 2, {PS_DOT}, CreateHatchBrush(HS_VERTICAL, kRed), draw),
              ElementsAre("###bbb##", "bbbbrbbb"));
}

TEST(Drawing, MaskingThenMergingAPatternMakesASeeThroughFill) {
  const auto draw = [](HDC dc) {
    FillSolidRect(dc, {0, 0, 10, 2}, kRed);
    // The pattern is applied in two passes. Here its set bits are white and keep the red, while
    // its clear bits are black and erase it.
    SetROP2(dc, R2_MASKPEN);
    Rectangle(dc, {1, 0, 11, 3});
    SetTextColor(dc, kBlue);
    SetBkColor(dc, kBlack);
    // Now the set bits are black and change nothing, and the clear bits add blue to the black left
    // by the first pass. Without that pass the blue would mix with the red. In row 1, 0x3F is
    // 00111111, so columns 2 to 7 stay red; column 0 is outside the rectangle.
    SetROP2(dc, R2_MERGEPEN);
    Rectangle(dc, {1, 0, 11, 3});
  };
  EXPECT_THAT(Draw(10, 2, kNullPen, CreatePatternBrush({0xAA, 0x3F}), draw),
              ElementsAre("rbrbrbrbrb", "rbrrrrrrbb"));
}

TEST(Drawing, TilesRepeatFromTheCornerOfTheSurfaceWhereverTheOriginIs) {
  Bitmap tile = Bitmap::Create(3, 2).value();
  tile.SetPixel(0, 0, kRed);
  tile.SetPixel(2, 1, kGreen);
  const auto draw = [](HDC dc) {
    // Pixel (1, 1) must show column 1, row 1 of the tile, which is black. Were the tile to start
    // at the moved origin, it would be red.
    OffsetViewportOrg(dc, 1, 1);
    Rectangle(dc, {0, 0, 99, 99});
  };
  EXPECT_THAT(
      Draw(8, 3, kNullPen, CreateDIBPatternBrush(std::make_shared<Bitmap>(std::move(tile))), draw),
      ElementsAre("........", ".#g##g##", ".##r##r#"));
}

// Boxes are taken from the first two points as they come, so at least two are needed and their
// corners may be reversed. Kinds 0 to 3 are polyline, polygon, rectangle and ellipse.
void DrawShape(HDC dc, int kind, std::span<const POINT> points) {
  const RECT box{points[0].x, points[0].y, points[1].x, points[1].y};
  EXPECT_TRUE(kind == 0   ? Polyline(dc, points)
              : kind == 1 ? Polygon(dc, points)
              : kind == 2 ? Rectangle(dc, box)
                          : Ellipse(dc, box));
}

TEST(Drawing, ClippingChangesNoPixelThatStaysVisible) {
  constexpr RECT kWindow{70, 80, 140, 120};
  // A fixed seed makes a failing trial repeatable. The braced lists below are evaluated from left
  // to right, so the numbers are also drawn in a fixed order.
  std::mt19937 random(1);
  const auto below = [&](LONG limit) { return static_cast<LONG>(random() % limit); };
  for (int trial = 0; trial < 600; ++trial) {
    const int kind = trial % 4;
    // The dashes of an ellipse are counted from where it comes into view.
    const Pen pen{kind == 3 ? PS_SOLID : PenStyle(below(6)), std::array{1, 1, 4, 51}[below(4)]};
    std::vector<POINT> points{{below(200), below(200)}};
    for (int i = 0; i < 20; ++i) {
      const POINT near{points.back().x + below(3) - 1, points.back().y + below(3) - 1};
      // Every fourth point may lie anywhere and the others move by at most one pixel, which mixes
      // long lines that cross the window with tiny segments.
      points.push_back(i % 4 == 0 ? POINT{below(200), below(200)} : near);
    }
    const auto draw = [&](HDC dc) { DrawShape(dc, kind, points); };

    Sketch expected = Draw(210, 210, pen, CreateSolidBrush(kRed), draw);
    for (LONG y = 0; y < 210; ++y) {
      for (LONG x = 0; x < 210; ++x) {
        // The expected picture is drawn without a clip and blanked outside the window afterwards,
        // so dashes and slopes must run on as if nothing had been cut.
        if (!PtInRect(kWindow, {x, y})) expected[y][x] = '.';
      }
    }
    const Sketch clipped = Draw(210, 210, pen, CreateSolidBrush(kRed), [&](HDC dc) {
      IntersectClipRect(dc, kWindow);
      draw(dc);
    });
    ASSERT_TRUE(clipped == expected) << "trial " << trial;
  }
}

/// Overlays what each step draws alone on a white surface, in the order of the steps. That is
/// the picture of drawing them all on one surface, for each paints over what is beneath.
Sketch Overlaid(LONG width, LONG height, const std::vector<std::function<void(HDC)>>& steps) {
  Sketch picture(height, std::string(width, '.'));
  for (const auto& step : steps) {
    const Sketch alone = Draw(width, height, kNullPen, GetStockObject(NULL_BRUSH), step);
    for (LONG y = 0; y < height; ++y) {
      for (LONG x = 0; x < width; ++x) {
        // A dot counts as untouched, so a step must not paint white: this would keep what lies
        // beneath it.
        if (alone[y][x] != '.') picture[y][x] = alone[y][x];
      }
    }
  }
  return picture;
}

TEST(Drawing, VeryWidePensPassOverWhatTheyHavePaintedThemselvesAndNothingElse) {
  std::mt19937 random(5);
  const auto below = [&](LONG limit) { return static_cast<LONG>(random() % limit); };
  for (int trial = 0; trial < 40; ++trial) {
    std::vector<std::function<void(HDC)>> steps;
    for (int i = 0; i < 12; ++i) {
      const Pen pen{PenStyle(below(2)), 48 + below(200), below(3) == 0 ? kBlue : kBlack};
      std::vector<POINT> points;
      // The bound is drawn anew before each point. It is never below 2, so DrawShape gets the two
      // points it needs, and at most 7 can come together.
      for (int j = 0; j < 2 + below(6); ++j) points.push_back({below(300) - 75, below(250) - 75});
      const int kind = below(8) < 5 ? 0 : below(4);
      const bool outlined = below(4) != 0;
      // Captured by copy, because the pen and the points are gone when the steps run.
      steps.push_back([=](HDC dc) {
        SelectObject(dc, outlined ? pen : kNullPen);
        SelectObject(dc, kind == 0 ? GetStockObject(NULL_BRUSH) : CreateSolidBrush(kRed));
        DrawShape(dc, kind, points);
      });
      // This changes a pixel without a pen. A later stroke of the same pen and colour must still
      // cover it, though it may have painted there before.
      if (below(10) == 0) steps.push_back([=](HDC dc) { SetPixel(dc, 75, 50, kGreen); });
    }
    const Sketch expected = Overlaid(150, 100, steps);
    // All steps share one context here, so what it remembers of earlier strokes can affect later
    // ones. In the expected picture each step has a fresh context and nothing to remember.
    const Sketch drawn = Draw(150, 100, kNullPen, GetStockObject(NULL_BRUSH), [&](HDC dc) {
      for (const auto& step : steps) step(dc);
    });
    ASSERT_TRUE(drawn == expected) << "trial " << trial;
  }
}

/// Islands outlined so widely that each outline covers most of the canvas, as those of a world map
/// are by a symbol of absurd size. Each pixel is painted once, and again only where an island's
/// fill has covered it; rows are visited where what is painted ends, not for each segment.
TEST(Drawing, VeryWidePensPaintEachPixelOnceAndVisitFewRows) {
  constexpr LONG kWidth = 300, kHeight = 200;
  const MemoryDC surface = WhiteSurface(kWidth, kHeight);
  const HDC dc = surface.handle();
  SelectObject(dc, Pen{PS_SOLID, 250});
  SelectObject(dc, CreateSolidBrush(kRed));
  std::mt19937 random(7);
  const auto below = [&](LONG limit) { return static_cast<LONG>(random() % limit); };
  std::uint64_t filled = 0, segments = 0;
  for (int island = 0; island < 400; ++island) {
    std::vector<POINT> ring{{below(kWidth), below(kHeight)}};
    for (int i = 0; i < 30; ++i) {
      ring.push_back({ring.back().x + below(7) - 3, ring.back().y + below(7) - 3});
    }
    Polygon(dc, ring);
    // The bounding box, one pixel larger on each side, is a generous limit for what the fill of
    // this island can cover.
    const RECT box = InflateRect(BoundsOf(ring), 1, 1);
    filled += static_cast<std::uint64_t>(Width(box) * Height(box));
    // A closed ring has as many segments as points, here 31, so 400 islands have 12400. The limit
    // on rows below is then 12400 * 200 / 20 = 124000, a twentieth of what separate segments would
    // take.
    segments += ring.size();
  }
  const PaintedRuns::Work& work = DeviceContext::Find(dc)->painted_runs.work();
  EXPECT_LE(work.pixels, kWidth * kHeight + filled);
  // Each segment alone would visit every row.
  EXPECT_LE(work.rows, segments * kHeight / 20);
}

/// A fill that an opaque outline paints over is left out: the picture is that of the fill and then
/// the outline, and islands outlined more widely than they are wide cost no more than their
/// outlines, each pixel painted once.
TEST(Drawing, AFillThatAVeryWideOutlineCoversIsLeftOutWithoutChangingAPixel) {
  std::mt19937 random(11);
  const auto below = [&](LONG limit) { return static_cast<LONG>(random() % limit); };
  for (int trial = 0; trial < 300; ++trial) {
    // A dashed outline has gaps through which the fill must show, so leaving the fill out is right
    // only for some of the pens.
    const Pen pen{below(4) == 0 ? PS_DASH : PS_SOLID, 48 + below(20)};
    std::vector<POINT> ring{{40 + below(70), 30 + below(40)}};
    // Rings reach up to 69 pixels, while the pen covers at least 24 on either side of its line.
    // Some interiors are covered completely and others keep an open middle.
    const LONG reach = 10 + below(60);
    for (int i = 0; i < 3 + below(8); ++i) {
      ring.push_back({ring.front().x + below(reach), ring.front().y + below(reach)});
    }
    // The fill and the outline are drawn apart, each on its own surface, so the fill cannot be
    // left out of the expected picture. Draw supplies the null pen for the first step and the null
    // brush for the second.
    const std::vector<std::function<void(HDC)>> steps = {
        [&](HDC dc) {
          SelectObject(dc, CreateSolidBrush(kRed));
          Polygon(dc, ring);
        },
        [&](HDC dc) {
          SelectObject(dc, pen);
          Polygon(dc, ring);
        },
    };
    const Sketch drawn =
        Draw(150, 100, pen, CreateSolidBrush(kRed), [&](HDC dc) { Polygon(dc, ring); });
    ASSERT_TRUE(drawn == Overlaid(150, 100, steps)) << "trial " << trial;
  }

  constexpr LONG kWidth = 300, kHeight = 200;
  const MemoryDC surface = WhiteSurface(kWidth, kHeight);
  const HDC dc = surface.handle();
  SelectObject(dc, Pen{PS_SOLID, 250});
  SelectObject(dc, CreateSolidBrush(kRed));
  for (int island = 0; island < 400; ++island) {
    const POINT corner{below(kWidth), below(kHeight)};
    Polygon(dc, std::array{corner, POINT{corner.x + 9, corner.y}, POINT{corner.x, corner.y + 9}});
  }
  // No allowance is made for fills: the triangles measure 9 pixels and the pen reaches 125 to
  // either side, so painting a single fill as well could exceed the 60000 pixels of the surface.
  EXPECT_LE(DeviceContext::Find(dc)->painted_runs.work().pixels, kWidth * kHeight);
}

TEST(Drawing, ShapesFromFarAwayLandOnTheRightPixels) {
  const auto draw = [](Pen pen, int kind, std::vector<POINT> points) {
    return Draw(6, 3, pen, CreateSolidBrush(kRed), [&](HDC dc) { DrawShape(dc, kind, points); });
  };
  // The difference between these ends does not fit a LONG, yet the line must pass exactly through
  // (0, 0), (1, 1) and (2, 2).
  EXPECT_THAT(draw({}, 0, {{kMin, kMin}, {kMax, kMax}}), ElementsAre("#.....", ".#....", "..#..."));
  // Dots repeat every 6 pixels, and 2000000000 leaves a remainder of 2. Column 0 is thus the last
  // pixel of a dot, three of gap follow, and column 4 starts the next dot.
  EXPECT_THAT(draw({PS_DOT}, 0, {{-2'000'000'000, 1}, {2'000'000'000, 1}}),
              ElementsAre("......", "#...##", "......"));
  EXPECT_THAT(draw(kNullPen, 1, {{kMin, kMin}, {kMax, kMax}, {kMin, kMax}}),
              ElementsAre("......", "r.....", "rr...."));
  EXPECT_THAT(draw({}, 3, {{2, -1'000'000'000}, {2'000'000'000, 1'000'000'000}}), Each("..#rrr"));
  // Half the width is 500000000, so the upper edge lies at 500000001 - 500000000 = 1 and row 0
  // stays white.
  EXPECT_THAT(draw({PS_SOLID, 1'000'000'000}, 0, {{-9, 500'000'001}, {9, 500'000'001}}),
              ElementsAre("......", "######", "######"));
}

TEST(Drawing, ExtremeCoordinatesWidthsAndOriginsAreHarmless) {
  constexpr LONG kValues[] = {kMin, kMin + 1, -1'000'000'000, -1,       0,
                              1,    7,        1'000'000'000,  kMax - 1, kMax};
  std::mt19937 random(2);
  const auto any = [&] { return kValues[random() % std::size(kValues)]; };
  const MemoryDC surface = WhiteSurface(9, 9);
  const HDC dc = surface.handle();
  for (int trial = 0; trial < 8000; ++trial) {
    // Restoring the state after each trial keeps origins and clips from piling up, which would
    // soon leave nothing visible.
    const SavedDC saved(dc);
    if (random() % 2) OffsetViewportOrg(dc, any(), any());
    if (random() % 4 == 0) IntersectClipRect(dc, {any(), any(), any(), any()});
    SelectObject(dc, Pen{PenStyle(random() % 6), any()});
    SelectObject(dc, CreateHatchBrush(HS_CROSS, kRed));
    DrawShape(dc, trial % 4,
              std::array<POINT, 3>{{{any(), any()}, {any(), any()}, {any(), any()}}});
    SetPixel(dc, any(), any(), kRed);
  }
  // Nine pixels take 27 bytes, so byte 27 pads the first stored row to 28. It must still be 0,
  // since a write beyond the end of the row would land there.
  const auto padding = surface.bitmap().bits().subspan(27, 1);
  EXPECT_EQ(padding[0], 0);
}

}  // namespace
}  // namespace orvane::test
