/*
 * Makes a brush for the fill once, at construction, and keeps it selected along with the line
 * drawer's pen from `BeginDraw` to `EndDraw`. The area operations all hand their GDI call to
 * `Paint`, which changes tools, colours or the mix mode around it as the pass and the kind of
 * brush demand, and puts them back afterwards.
 */
#include "map/drawers/fill_drawer.h"

#include "platform/gdi/dc_state.h"
#include "platform/gdi/drawing.h"

namespace orvane {
namespace {

/// Two rows in turn, from the top. Bits of 0 are painted.
Brush CreateGrayBrush(BYTE even, BYTE odd) {
  return CreatePatternBrush({even, odd, even, odd, even, odd, even, odd});
}

Brush CreateBrush(const Fill& fill) {
  switch (fill.style) {
    case mcSolidFill:
      return CreateSolidBrush(fill.color);
    case mcHorizontalFill:
      return CreateHatchBrush(HS_HORIZONTAL, fill.color);
    case mcVerticalFill:
      return CreateHatchBrush(HS_VERTICAL, fill.color);
    case mcUpwardDiagonalFill:
      return CreateHatchBrush(HS_FDIAGONAL, fill.color);
    case mcDownwardDiagonalFill:
      return CreateHatchBrush(HS_BDIAGONAL, fill.color);
    case mcCrossFill:
      return CreateHatchBrush(HS_CROSS, fill.color);
    case mcDiagonalCrossFill:
      return CreateHatchBrush(HS_DIAGCROSS, fill.color);
    case mcLightGrayFill:
      // 0xDD is 11011101 in binary: two of its eight bits are 0, so a quarter of the pixels take
      // the colour. By the same count 0xAA paints a half and 0x88 three quarters.
      return CreateGrayBrush(0xDD, 0x77);
    case mcGrayFill:
      return CreateGrayBrush(0xAA, 0x55);
    case mcDarkGrayFill:
      return CreateGrayBrush(0x88, 0x22);
    case mcBitmapFill:
      return fill.tile ? CreateDIBPatternBrush(fill.tile) : GetStockObject(GRAY_BRUSH);
    default:
      return GetStockObject(NULL_BRUSH);
  }
}

/// Draws an area so that the 0 bits of its pattern take a colour and the 1 bits leave the canvas
/// alone: the first drawing blackens those pixels, and the second adds the colour to them.
void DrawThroughPattern(HDC dc, COLORREF color, auto draw) {
  const COLORREF text_color = SetTextColor(dc, RGB(0, 0, 0));
  const COLORREF back_color = SetBkColor(dc, RGB(255, 255, 255));
  // The mode acts on the pen too. A pixel that only the pen covers still ends in the pen's colour,
  // because ANDing and then ORing with one colour leaves that colour.
  const MixMode mode = SetROP2(dc, R2_MASKPEN);
  draw();
  SetTextColor(dc, color);
  SetBkColor(dc, RGB(0, 0, 0));
  SetROP2(dc, R2_MERGEPEN);
  draw();
  SetROP2(dc, mode);
  SetBkColor(dc, back_color);
  SetTextColor(dc, text_color);
}

}  // namespace

CFillDrawer::CFillDrawer(LONG size, const Stroke& stroke, const Fill& fill)
    : CLineDrawer(size, stroke), fill_color_(fill.color), brush_(CreateBrush(fill)) {}

void CFillDrawer::BeginDraw(const CDrawTarget& target) {
  CLineDrawer::BeginDraw(target);
  previous_brush_ = SelectObject(target.dc, brush_);
}

void CFillDrawer::EndDraw(const CDrawTarget& target) {
  SelectObject(target.dc, std::move(previous_brush_));
  CLineDrawer::EndDraw(target);
}

// `draw` may run twice, so it must cover the same pixels each time and select no tools of its own.
void CFillDrawer::Paint(const CDrawTarget& target, auto draw) const {
  if (target.pass != DrawPass::kMain) {
    // The area was filled in the main pass. Without the hollow brush, a later pass would fill it
    // again, over whatever has been drawn on it since.
    const SelectedObject hollow(target.dc, GetStockObject(NULL_BRUSH));
    const SelectedObject pen(target.dc, InnerPen());
    draw();
  } else if (brush_.style == BS_PATTERN) {
    // A monochrome pattern brush has no colour of its own but takes the context's text and
    // background colours, hence the separate `fill_color_`.
    DrawThroughPattern(target.dc, fill_color_, draw);
  } else {
    draw();
  }
}

void CFillDrawer::DrawPolygon(const CDrawTarget& target, std::span<const POINT> points) const {
  Paint(target, [&] { Polygon(target.dc, points); });
}

void CFillDrawer::DrawPolyPolygon(const CDrawTarget& target, std::span<const POINT> points,
                                  std::span<const LONG> counts) const {
  Paint(target, [&] { PolyPolygon(target.dc, points, counts); });
}

void CFillDrawer::DrawEllipse(const CDrawTarget& target, const RECT& box) const {
  Paint(target, [&] { Ellipse(target.dc, box); });
}

void CFillDrawer::DrawRectangle(const CDrawTarget& target, const RECT& rect) const {
  Paint(target, [&] { Rectangle(target.dc, rect); });
}

}  // namespace orvane
