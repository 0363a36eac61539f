/*
 * Paints lines, fills and point figures on small white bitmaps and compares them with text
 * sketches, pixel counts or pictures made by direct GDI calls. Paint is the common path: it takes
 * a drawer through its passes in rising order, with a CActiveDrawer around the draw call, and
 * reads the bitmap back as one character per pixel. In a sketch '.' is white, '#' is black, and r,
 * g and b are red, green and blue.
 */
#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "map/drawers/font_symbol_drawer.h"
#include "map/drawers/point_drawer.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/drawing.h"
#include "platform/system/rect.h"
#include "tests/support/pictures.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;

/// What a drawer paints on a white canvas in all its passes.
Sketch Paint(SIZE canvas, ComPtr<CDrawer> drawer, auto draw) {
  const MemoryDC surface = WhiteSurface(canvas.cx, canvas.cy);
  for (const DrawPass pass : {DrawPass::kMain, DrawPass::kInner, DrawPass::kCenter}) {
    // A drawer whose level is kMain gets a single pass; a road needs a later one to lay its inner
    // line over the casing.
    if (pass > drawer->GetDrawLevel()) break;
    const CDrawTarget target{surface.handle(), pass};
    const CActiveDrawer active(target, drawer.get());
    draw(*drawer, target);
  }
  return SketchOf(surface.bitmap());
}

Sketch PaintLine(SIZE canvas, LineStyle style, LONG width, const std::vector<POINT>& points) {
  return Paint(canvas, MakeRef<CLineDrawer>(width, Stroke{style, kBlack, kRed}),
               [&](CDrawer& tool, auto& target) { tool.DrawPolyline(target, points); });
}

Sketch PaintPoint(PointStyle style, LONG size) {
  return Paint({20, 20}, MakeRef<CPointDrawer>(size, Stroke{}, Fill{mcSolidFill, kRed}, style),
               [](CDrawer& tool, auto& target) {
                 tool.DrawPoint(target, {10, 10});
               });
}

// Reads one column from top to bottom, which for a horizontal line is its cross-section. x must
// lie inside the rows.
std::string Column(const Sketch& sketch, int x) {
  std::string column;
  for (const std::string& row : sketch) column += row[x];
  return column;
}

TEST(LineDrawer, BuildsARoadFromCasingInnerLineAndCentreLine) {
  const struct {
    LineStyle style;
    LONG width;
    std::string cross_section;
  } cases[] = {
      {mcInvisibleLine, 5, "........."}, {mcSolidLine, 5, "..#####.."},
      {mcRoadLine, 5, "..#rrr#.."},      {mcRoadLine, 1, "....#...."},
      {mcDashRoadLine, 1, "....r...."},  {mcDashRoadLine, 7, ".#rrrrr#."},
      {mcRoad2Line, 7, ".#rr#rr#."},
  };
  // The line runs along row 4 of nine, so a width of 5 fills rows 2 to 6, and a road keeps the
  // middle three for its red inner line. Width 1 has no room for both: mcRoadLine shows black,
  // while mcDashRoadLine shows red, as column 5 falls within a dash.
  for (const auto& [style, width, cross_section] : cases) {
    EXPECT_EQ(Column(PaintLine({40, 9}, style, width, {{0, 4}, {40, 4}}), 5), cross_section)
        << "style " << style << ", width " << width;
  }
}

TEST(LineDrawer, GivesARoadTheDashesOfThePlainStyleOnASolidCasing) {
  const std::vector<POINT> line{{0, 0}, {60, 0}};
  for (const auto& [plain, road] : {std::pair{mcDashLine, mcDashRoadLine},
                                    {mcDotLine, mcDotRoadLine},
                                    {mcDashDotLine, mcDashDotRoadLine},
                                    {mcDashDotDotLine, mcDashDotDotRoadLine}}) {
    std::string expected = PaintLine({60, 1}, plain, 1, line)[0];
    // If the plain line had no gaps, the comparison below would say nothing about dashes.
    EXPECT_THAT(expected, testing::HasSubstr("#."));
    // Dashes turn red and gaps turn black, because the casing shows through them. The line ends at
    // x = 60, outside the canvas, so the end pixel that GDI leaves out does not matter.
    for (char& pixel : expected) pixel = pixel == '#' ? 'r' : '#';
    EXPECT_EQ(PaintLine({60, 1}, road, 1, line)[0], expected);
  }
}

TEST(LineDrawer, LaysTiesAcrossARailroad) {
  // Ties stand 8 pixels apart and cover rows 1 to 4, since GDI does not paint the end pixel of a
  // line. For the same reason the rail stops at column 39.
  EXPECT_THAT(PaintLine({42, 6}, mcRailroadLine, 1, {{0, 3}, {40, 3}}),
              ElementsAre("..........................................",
                          "........#.......#.......#.......#.........",
                          "........#.......#.......#.......#.........",
                          "########################################..",
                          "........#.......#.......#.......#.........",
                          ".........................................."));
  // At width 3 a tie reaches (3 + 4) / 2 = 3 pixels to either side, which makes 6.
  EXPECT_EQ(MakeRef<CLineDrawer>(3, Stroke{mcRailroadLine})->GetEffectiveWidth(), 6);
}

TEST(LineDrawer, LaysOnlyTheTiesInViewOfAnEndlessRailroad) {
  std::vector<POINT> back_and_forth;
  // A segment is 2^30 pixels long and would hold 2^27 ties at a spacing of 8, far too many to draw
  // one by one over 99 segments. Both ends are multiples of 8, so the ties fall on 0, 8, 16 and so
  // on, whichever way a segment runs.
  for (int i = 0; i < 100; ++i) back_and_forth.push_back({i % 2 == 0 ? -1 << 29 : 1 << 29, 3});
  EXPECT_EQ(PaintLine({42, 6}, mcRailroadLine, 1, back_and_forth)[2],
            "#.......#.......#.......#.......#.......#.");
}

/// A railroad as its rule reads: the line, then each segment again with all of its ties.
Sketch PaintRailroadInFull(SIZE canvas, LONG width, const std::vector<POINT>& points) {
  const MemoryDC surface = WhiteSurface(canvas.cx, canvas.cy);
  const HDC dc = surface.handle();
  SelectObject(dc, Pen{PS_SOLID, width});
  Polyline(dc, points);
  // These are whole-number divisions: width 1 gives a spacing of 8 and a half tie of 2, width 7
  // gives 35 and 5.
  const double spacing = std::max(width * 5, 8), half = std::max((width + 4) / 2, 2);
  const auto r = [](double value) { return static_cast<LONG>(std::round(value)); };
  for (std::size_t i = 1; i < points.size(); ++i) {
    const POINT p1 = points[i - 1], p2 = points[i];
    Line(dc, p1, p2);
    const double angle = std::atan2(p1.y - p2.y, p1.x - p2.x);
    // (ux, uy) is the unit vector from p1 to p2, and (uy, -ux) is at right angles to it, so the
    // ties turn with the segment.
    const double ux = -std::cos(angle), uy = -std::sin(angle);
    // A segment shorter than half the spacing rounds to no ties, so the divisions by n below are
    // not reached with zero.
    const LONG n = r(std::hypot(p2.x - p1.x, p2.y - p1.y) / spacing);
    POINT base = p1;
    for (LONG tie = 0; tie < n; ++tie) {
      Line(dc, {base.x + r(ux * spacing + uy * half), base.y + r(uy * spacing - ux * half)},
           {base.x + r(ux * spacing - uy * half), base.y + r(uy * spacing + ux * half)});
      // The base moves after the tie is drawn and is p1 once more for tie = 0, so the first two
      // ties coincide. From x = 0 with length 40 and spacing 8, n is 5 and the ties land on 8, 8,
      // 16, 24 and 32. Measuring from p1 keeps rounding errors from adding up.
      base = {p1.x + r(tie * (p2.x - p1.x) / static_cast<double>(n)),
              p1.y + r(tie * (p2.y - p1.y) / static_cast<double>(n))};
    }
  }
  return SketchOf(surface.bitmap());
}

TEST(LineDrawer, LaysEveryTieOfARailroadThatReachesTheCanvas) {
  std::mt19937 random(4);
  const auto any = [&](LONG low, LONG high) {
    return low + static_cast<LONG>(random() % (high - low));
  };
  for (int trial = 0; trial < 200; ++trial) {
    // Eighteen trials in a row pair each of the six widths with each of the three reaches. The
    // fixed seed gives the same lines in each run.
    const LONG width = std::array{1, 2, 3, 7, 30, 120}[trial % 6];
    const LONG reach = std::array{60, 400, 20000}[trial / 6 % 3];
    std::vector<POINT> points;
    for (int i = 0; i < 4; ++i) points.push_back({any(-reach, reach), any(-reach, reach)});
    EXPECT_EQ(PaintLine({50, 40}, mcRailroadLine, width, points),
              PaintRailroadInFull({50, 40}, width, points))
        << "trial " << trial;
  }
}

TEST(LineDrawer, LeavesNoGapBetweenThePiecesOfALongLine) {
  // The counts lie on both sides of 512 and 1024. GDI leaves out the end pixel of a polyline, so a
  // piece has to start on the point where the one before it ended, or a white pixel would show
  // inside the row.
  for (const LONG count : {511, 512, 513, 1024, 1025}) {
    std::vector<POINT> points;
    for (LONG x = 0; x < count; ++x) points.push_back({x, 0});
    EXPECT_EQ(PaintLine({count, 1}, mcSolidLine, 1, points)[0], std::string(count - 1, '#') + '.');
  }
}

TEST(FillDrawer, LetsTheCanvasShowThroughGreyFillsAndHatches) {
  const struct {
    FillStyle style;
    Sketch top_rows;
    int painted;
  } cases[] = {
      {mcTransparentFill, {"rrrrrrrr", "rrrrrrrr"}, 0}, {mcSolidFill, {"bbbbbbbb", "bbbbbbbb"}, 64},
      {mcLightGrayFill, {"rrbrrrbr", "brrrbrrr"}, 16},  {mcGrayFill, {"rbrbrbrb", "brbrbrbr"}, 32},
      {mcDarkGrayFill, {"rbbbrbbb", "bbrbbbrb"}, 48},   {mcCrossFill, {}, 15},
  };
  for (const auto& [style, top_rows, painted] : cases) {
    SCOPED_TRACE(style);
    const MemoryDC surface = WhiteSurface(8, 8);
    const CDrawTarget target{surface.handle()};
    FillSolidRect(target.dc, {0, 0, 8, 8}, kRed);
    // The temporary reference is gone after this statement, so the test relies on CActiveDrawer to
    // keep the drawer alive.
    const CActiveDrawer active(target, MakeRef<CFillDrawer>(1, Stroke{}, Fill{style, kBlue}).get());
    // The outline falls outside the canvas, so the 64 pixels show the fill alone. The cross hatch
    // paints one row and one column, 8 + 8 - 1 = 15 pixels; its empty sketch leaves open where
    // they lie.
    active.get()->DrawRectangle(target, {-5, -5, 20, 20});

    Sketch sketch = SketchOf(surface.bitmap());
    sketch.resize(top_rows.size());
    EXPECT_EQ(sketch, top_rows);
    EXPECT_EQ(CountPixels(surface.bitmap(), kBlue), painted);
    EXPECT_EQ(CountPixels(surface.bitmap(), kRed), 64 - painted);
  }
}

TEST(FillDrawer, DrawsOnlyTheInnerLineOfACasedOutlineInTheLaterPass) {
  const auto drawer =
      MakeRef<CFillDrawer>(3, Stroke{mcRoadLine, kBlack, kRed}, Fill{mcSolidFill, kBlue});
  const Sketch sketch = Paint({13, 13}, drawer, [](CDrawer& tool, auto& target) {
    tool.DrawPolygon(target, std::vector<POINT>{{2, 2}, {10, 2}, {10, 10}, {2, 10}});
  });
  // Columns 1 to 3 and 9 to 11 are the cased outline. If the later pass filled the polygon again
  // with its thin pen, blue would cover the casing at columns 3 and 9.
  EXPECT_EQ(sketch[6], ".#r#bbbbb#r#.");
}

TEST(PointDrawer, DrawsEachFigureInItsBoxWithAThinOutline) {
  using Corners = std::vector<POINT>;
  const auto polygon = [](Corners corners) {
    return [=](HDC dc) {
      // Moves the origin to the point, so that corners can be given relative to it.
      OffsetViewportOrg(dc, 10, 10);
      Polygon(dc, corners);
    };
  };
  const auto boxed = [](bool (*figure)(HDC, const RECT&), RECT box, RECT center = {}) {
    return [=](HDC dc) {
      figure(dc, box);
      SelectObject(dc, CreateSolidBrush(kBlack));
      if (!IsRectEmpty(center)) figure(dc, center);
    };
  };
  const auto cross = [](HDC dc) {
    SelectObject(dc, Pen{PS_SOLID, 2});
    for (const POINT end : Corners{{4, 4}, {16, 4}, {4, 16}, {16, 16}}) Line(dc, {10, 10}, end);
  };
  const Corners star{{0, -8}, {1, -2}, {7, -2}, {3, 1},   {4, 7},
                     {0, 4},  {-5, 7}, {-4, 1}, {-8, -2}, {-2, -2}};
  // Sizes are halved to whole pixels: a square of size 7 reaches 3 from the centre, from 7 to 13.
  // A small centre has a quarter of the figure's reach and a large one half, so size 16, with a
  // reach of 8, gives centres that reach 2 and 4.
  const struct {
    PointStyle style;
    LONG size;
    std::function<void(HDC)> expected;
  } cases[] = {
      {mcCirclePoint, 8, boxed(Ellipse, {6, 6, 14, 14})},
      {mcStarPoint, 16, polygon(star)},
      {mcRhombPoint, 8, polygon({{-4, 0}, {0, -4}, {4, 0}, {0, 4}})},
      {mcSquarePoint, 7, boxed(Rectangle, {7, 7, 13, 13})},
      {mcTrianglePoint, 8, polygon({{-4, 4}, {4, 4}, {0, -4}})},
      {mcCrossPoint, 12, cross},
      {mcCircleWithSmallCenter, 8, boxed(Ellipse, {6, 6, 14, 14}, {9, 9, 11, 11})},
      {mcCircleWithLargeCenter, 16, boxed(Ellipse, {2, 2, 18, 18}, {6, 6, 14, 14})},
      {mcSquareWithSmallCenter, 16, boxed(Rectangle, {2, 2, 18, 18}, {8, 8, 12, 12})},
      {mcSquareWithLargeCenter, 16, boxed(Rectangle, {2, 2, 18, 18}, {6, 6, 14, 14})},
  };
  for (const auto& [style, size, expected] : cases) {
    const MemoryDC surface = WhiteSurface(20, 20);
    SelectObject(surface.handle(), CreateSolidBrush(kRed));
    expected(surface.handle());
    EXPECT_EQ(PaintPoint(style, size), SketchOf(surface.bitmap())) << "style " << style;
  }
}

TEST(FontSymbolDrawer, DrawsABlackDotOnThePoint) {
  const MemoryDC surface = WhiteSurface(20, 20);
  const CDrawTarget target{surface.handle()};
  const CActiveDrawer active(target, MakeRef<CFontSymbolDrawer>().get());
  active.get()->DrawPoint(target, {10, 10});

  const RECT dot = PaintedBounds(surface.bitmap());
  EXPECT_EQ(surface.bitmap().GetPixel(10, 10), kBlack);
  EXPECT_NEAR(Width(dot), 8, 3);
  EXPECT_NEAR(Width(dot), Height(dot), 1);
}

TEST(Drawers, PutBackTheToolsThatTheyFound) {
  const MemoryDC surface = WhiteSurface(3, 3);
  const CDrawTarget target{surface.handle()};
  SelectObject(target.dc, Pen{PS_SOLID, 1, kGreen});
  SelectObject(target.dc, CreateSolidBrush(kBlue));
  {
    CActiveDrawer active(target, MakeRef<CLineDrawer>(3, Stroke{}).get());
    active.Switch(MakeRef<CFillDrawer>(3, Stroke{}, Fill{mcGrayFill, kRed}).get());
    active.get()->DrawEllipse(target, {0, 0, 3, 3});
  }
  // The rectangle covers the whole canvas, ellipse included, so the sketch depends on nothing but
  // the pen and brush left selected when active went out of scope, after a Switch halfway.
  Rectangle(target.dc, {0, 0, 3, 3});
  EXPECT_THAT(SketchOf(surface.bitmap()), ElementsAre("ggg", "gbg", "ggg"));
}

TEST(Drawers, StayOffTheCanvasAtTheEndsOfTheRangeAndSurviveAnySize) {
  constexpr LONG kMin = std::numeric_limits<LONG>::min(), kMax = std::numeric_limits<LONG>::max();
  for (const LONG size : {kMin, -7, 0, 30, kMax}) {
    for (LONG style = 0; style <= mcRoad2Line; ++style) {
      const auto drawer = MakeRef<CPointDrawer>(size, Stroke{LineStyle{style}},
                                                Fill{mcSolidFill, kRed}, PointStyle{style % 10});
      const Sketch sketch = Paint({4, 1}, drawer, [](CDrawer& tool, auto& target) {
        // Adding half a size to coordinates at the ends of the LONG range would overflow, and a
        // wrapped value could land on the canvas.
        tool.DrawPoint(target, {kMin, kMax});
        tool.DrawPolyline(target, std::array{POINT{kMax, kMin}, POINT{kMax - 900, kMin}});
      });
      EXPECT_THAT(sketch, ElementsAre("...."));
      // This picture is not compared; the line merely has to be drawn to the end at widths such as
      // kMin and kMax.
      PaintLine({4, 1}, LineStyle{style}, size, {{-50, 0}, {50, 9}});
    }
  }
}

}  // namespace
}  // namespace orvane::test
