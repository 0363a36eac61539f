/*
 * Draws a list of calls from a text file onto one sheet and compares it with a stored picture.
 * DrawCall turns a line of text into a pen, a brush and a shape, whose coordinates are those of
 * the whole sheet. Agreement then scores the sheet one row of cells at a time, because some rows
 * must match exactly and others only closely.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/gdi/dc_state.h"
#include "platform/gdi/drawing.h"
#include "tests/support/files.h"
#include "tests/support/pictures.h"

// drawing.txt lists 100 calls, and drawing.png shows each in a cell of its own, ten to a row.

namespace orvane::test {
namespace {

constexpr LONG kCell = 64;
constexpr LONG kSheet = 10 * kCell;

// Style 0 fills nothing, 1 is solid, and from 2 on the hatches follow, so 2 is the hatch numbered
// 0.
Brush BrushOf(int fill_style) {
  if (fill_style == 0) return GetStockObject(NULL_BRUSH);
  if (fill_style == 1) return CreateSolidBrush(kRed);
  return CreateHatchBrush(static_cast<HatchStyle>(fill_style - 2), kRed);
}

void DrawCall(HDC dc, const std::string& line) {
  std::istringstream words(line);
  std::string call;
  int line_style = 0, width = 0, fill_style = 0;
  words >> call >> line_style >> width >> fill_style;
  std::vector<POINT> points;
  // Reads pairs until the line runs out. At least two are needed, even for a polyline, because the
  // box below is formed before the shape is chosen.
  for (POINT point; words >> point.x >> point.y;) points.push_back(point);

  // Line style 0 means no outline, and the others are one above their PenStyle. The width is read
  // in either case, so the line must always contain it.
  SelectObject(dc, line_style == 0 ? kNullPen : Pen{PenStyle(line_style - 1), width, kBlack});
  SelectObject(dc, BrushOf(fill_style));
  const RECT box{points[0].x, points[0].y, points[1].x, points[1].y};
  EXPECT_TRUE(call == "polyline"    ? Polyline(dc, points)
              : call == "polygon"   ? Polygon(dc, points)
              : call == "rectangle" ? Rectangle(dc, box)
                                    : Ellipse(dc, box));
}

/// Of the pixels in a row of cells that either picture paints, the share on which they agree.
double Agreement(const Bitmap& a, const Bitmap& b, int row) {
  int painted = 0, same = 0;
  for (LONG y = (row - 1) * kCell; y < row * kCell; ++y) {
    for (LONG x = 0; x < kSheet; ++x) {
      // Pixels white in both pictures are skipped, or the empty space would hide differences. With
      // 200 painted pixels of which 190 agree, the result is 0.95.
      if (a.GetPixel(x, y) == kWhite && b.GetPixel(x, y) == kWhite) continue;
      ++painted;
      same += a.GetPixel(x, y) == b.GetPixel(x, y);
    }
  }
  // If neither picture paints anything this is 0 / 0, which is not a number and fails the
  // comparison in the test.
  return static_cast<double>(same) / painted;
}

TEST(ReferenceDrawing, ThinPensAndFillsAreExactAndCurvesAndWidePensAreClose) {
  const MemoryDC sheet = WhiteSurface(kSheet, kSheet);
  std::istringstream calls(ReadFile(SourcePath("tests/platform/gdi/drawing.txt")));
  for (std::string line; std::getline(calls, line);) {
    if (!line.starts_with('#')) DrawCall(sheet.handle(), line);
  }

  const Bitmap expected = DecodePng(ReadFile(SourcePath("tests/platform/gdi/drawing.png")));
  for (int row = 1; row <= 10; ++row) {
    // Rows 1 to 7 must agree on every painted pixel; rows 8 to 10 may differ on one in ten.
    EXPECT_GE(Agreement(sheet.bitmap(), expected, row), row <= 7 ? 1.0 : 0.9) << "row " << row;
  }
}

}  // namespace
}  // namespace orvane::test
