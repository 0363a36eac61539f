#include "map/drawers/line_drawer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/gdi/dc_state.h"
#include "platform/gdi/drawing.h"
#include "platform/system/rect.h"

namespace orvane {
namespace {

PenStyle DashesOf(LineStyle style) {
  switch (style) {
    case mcInvisibleLine:
      return PS_NULL;
    case mcDashLine:
    case mcDashRoadLine:
      return PS_DASH;
    case mcDotLine:
    case mcDotRoadLine:
      return PS_DOT;
    case mcDashDotLine:
    case mcDashDotRoadLine:
      return PS_DASHDOT;
    case mcDashDotDotLine:
    case mcDashDotDotRoadLine:
      return PS_DASHDOTDOT;
    default:
      return PS_SOLID;
  }
}

constexpr bool IsRoad(LineStyle style) { return style >= mcRoadLine; }

/// A long line goes to the device in pieces that join. Its dashes start afresh with each.
void DrawInPieces(HDC dc, std::span<const POINT> points) {
  constexpr std::size_t kBlock = 512;
  for (std::size_t block = 0; block < points.size(); block += kBlock) {
    const std::size_t first = block == 0 ? 0 : block - 1;
    Polyline(dc, points.subspan(first, std::min(block + kBlock, points.size()) - first));
  }
}

POINT MoveRounded(POINT point, double dx, double dy) {
  return {Saturate(point.x + std::round(dx)), Saturate(point.y + std::round(dy))};
}

}  // namespace

LONG CLineDrawer::GetEffectiveWidth() const {
  const std::int64_t width = GetSize().cx;
  return Saturate(stroke_.style == mcRailroadLine ? width + TieHalfLength() : width);
}

DrawPass CLineDrawer::GetDrawLevel() const {
  if (stroke_.style == mcRoad2Line) return DrawPass::kCenter;
  return IsRoad(stroke_.style) ? DrawPass::kInner : DrawPass::kMain;
}

void CLineDrawer::BeginDraw(const CDrawTarget& target) {
  previous_pen_ = SelectObject(target.dc, MainPen());
}

void CLineDrawer::EndDraw(const CDrawTarget& target) { SelectObject(target.dc, previous_pen_); }

void CLineDrawer::DrawPolyline(const CDrawTarget& target, std::span<const POINT> points) const {
  if (stroke_.style == mcRailroadLine) {
    DrawInPieces(target.dc, points);
    for (std::size_t i = 1; i < points.size(); ++i) DrawTies(target.dc, points[i - 1], points[i]);
  } else if (target.pass == DrawPass::kMain) {
    DrawInPieces(target.dc, points);
  } else if (target.pass <= GetDrawLevel()) {
    const SelectedObject pen(
        target.dc, target.pass == DrawPass::kInner ? InnerPen() : Pen{PS_SOLID, 1, stroke_.color});
    DrawInPieces(target.dc, points);
  }
}

Pen CLineDrawer::MainPen() const {
  return {IsRoad(stroke_.style) ? PS_SOLID : DashesOf(stroke_.style), PenWidth(), stroke_.color};
}

Pen CLineDrawer::InnerPen() const {
  constexpr LONG kCasing = 2;  // A pixel on either side.
  const PenStyle dashes = DashesOf(stroke_.style);
  if (PenWidth() > kCasing) return {dashes, PenWidth() - kCasing, stroke_.inner_color};
  // Without room inside, dashes still show on the casing; a solid line would only hide it.
  return dashes == PS_SOLID ? kNullPen : Pen{dashes, 1, stroke_.inner_color};
}

LONG CLineDrawer::TieHalfLength() const { return std::max(GetSize().cx / 2 + 2, 2); }

/// The segment itself is drawn already, as part of the line, with the same pen.
void CLineDrawer::DrawTies(HDC dc, POINT from, POINT to) const {
  const double dx = static_cast<double>(to.x) - from.x;
  const double dy = static_cast<double>(to.y) - from.y;
  const double length = std::hypot(dx, dy);
  const double spacing = std::max(GetSize().cx * 5.0, 8.0);
  const LONG count = Saturate(std::round(length / spacing));
  if (count == 0) return;

  const double along_x = dx / length * spacing, along_y = dy / length * spacing;
  const double across_x = dy / length * TieHalfLength(), across_y = -dx / length * TieHalfLength();
  // A segment may run far off the canvas. Only the ties that could reach it are laid.
  const RECT canvas = GetClipBox(dc);
  const double corner = ((static_cast<double>(canvas.left) - from.x) * dx +
                         (static_cast<double>(canvas.top) - from.y) * dy) /
                        length;
  const double reach = Width(canvas) + Height(canvas) + 2 * spacing, step = length / count;
  const LONG first = std::max(Saturate((corner - reach) / step), 0);
  const LONG end = std::min(Saturate((corner + reach) / step + 1), count);

  // Each tie lies one spacing ahead of its base. The first two share theirs, so the last stays
  // short of the segment's end.
  for (LONG i = first; i < end; ++i) {
    const LONG steps = std::max(i - 1, 0);
    const POINT base = MoveRounded(from, steps * (dx / count), steps * (dy / count));
    Line(dc, MoveRounded(base, along_x + across_x, along_y + across_y),
         MoveRounded(base, along_x - across_x, along_y - across_y));
  }
}

}  // namespace orvane
