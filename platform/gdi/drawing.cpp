#include "platform/gdi/drawing.h"

#include <cstdint>

#include "platform/gdi/device_context.h"
#include "platform/gdi/raster/span_painter.h"
#include "platform/gdi/raster/thin_stroker.h"
#include "platform/gdi/raster/wide_stroker.h"
#include "platform/system/rect.h"
#include "platform/system/saturate.h"

namespace orvane {
namespace {

enum class PenKind { kNull, kThin, kWide };

PenKind KindOf(const Pen& pen) {
  if (pen.style >= PS_NULL) return PenKind::kNull;
  return pen.width < 2 ? PenKind::kThin : PenKind::kWide;
}

/// Draws paths that lie one after the other in `points`.
void StrokePaths(DeviceContext& context, std::span<const POINT> points,
                 std::span<const LONG> counts, bool closed) {
  const auto stroke_with = [&](auto&& stroker) {
    for (const LONG count : counts) {
      if (count >= 2) stroker.Stroke(points.first(count), closed);
      points = points.subspan(count);
    }
  };
  const DrawState& state = context.state;
  if (KindOf(state.pen) == PenKind::kThin)
    stroke_with(ThinStroker(context.ForgetRunsAndGetSurface(), state));
  if (KindOf(state.pen) == PenKind::kWide) {
    stroke_with(WideStroker(context.surface_as_it_is(), state, context.painted_runs));
  }
}

void StrokePath(DeviceContext& context, std::span<const POINT> points, bool closed) {
  const LONG count = Saturate(points.size());
  StrokePaths(context, points, {&count, 1}, closed);
}

/// Whether a polygon's outline paints over all that its fill would, so that the fill is left out:
/// an opaque, solid and very wide pen, wider than the smaller side of the points' box with a
/// margin. A point inside lies no farther from the outline than half that side. Many small
/// polygons with outlines of such a pen then cost no more than their outlines.
bool OutlineCoversFill(const DrawState& state, std::span<const POINT> points) {
  constexpr LONG kMargin = 4;
  if (state.pen.style != PS_SOLID || state.pen.width < kVeryWide || !state.PenInk().IsOpaque()) {
    return false;
  }
  const RECT box = BoundsOf(points);
  return std::min(std::int64_t{box.right} - box.left, std::int64_t{box.bottom} - box.top) +
             kMargin <=
         state.pen.width;
}

/// The box that a rectangle or an ellipse covers. Without an outline it is one pixel smaller.
RECT CoveredBox(const RECT& rect, const Pen& pen) {
  const RECT box = NormalizeRect(rect);
  if (IsRectEmpty(box) || KindOf(pen) != PenKind::kNull) return box;
  return {box.left, box.top, box.right - 1, box.bottom - 1};
}

void FillEllipse(const SpanPainter& painter, const EllipseRows& rows, const RECT& shown,
                 bool with_rim) {
  if (painter.IsInvisible()) return;
  for (LONG y = shown.top; y < shown.bottom; ++y) {
    const EllipseRows::Row row = rows.At(y);
    painter.Paint(y, with_rim ? row.left : row.inner_left, with_rim ? row.right : row.inner_right);
  }
}

void PaintSolidRim(const Surface& surface, Ink ink, const EllipseRows& rows, const RECT& shown) {
  for (LONG y = shown.top; y < shown.bottom; ++y) {
    const EllipseRows::Row row = rows.At(y);
    surface.FillSpan(y, row.left, row.inner_left, ink);
    surface.FillSpan(y, row.inner_right, row.right, ink);
  }
}

/// Goes clockwise from the top, so that the dashes run on from row to row.
void PaintDashedRim(ThinStroker stroker, const EllipseRows& rows, const RECT& box,
                    const RECT& shown) {
  const std::int64_t middle = box.top + Height(box) / 2;
  const auto paint = [&](LONG y, LONG left, LONG right) {
    if (y < middle) {
      stroker.Segment({left, y}, {right, y});
    } else {
      stroker.Segment({Saturate(right - 1LL), y}, {Saturate(left - 1LL), y});
    }
  };
  for (LONG y = shown.top; y < shown.bottom; ++y) {
    paint(y, rows.At(y).inner_right, rows.At(y).right);
  }
  for (LONG y = shown.bottom; y > shown.top; --y) {
    paint(y - 1, rows.At(y - 1).left, rows.At(y - 1).inner_left);
  }
}

void PaintRectangle(DeviceContext& context, const RECT& box) {
  const DrawState& state = context.state;
  const Surface surface = context.ForgetRunsAndGetSurface();
  const PenKind pen = KindOf(state.pen);
  SpanPainter(surface, state).Paint(pen == PenKind::kNull ? box : InflateRect(box, -1, -1));
  const LONG right = box.right - 1, bottom = box.bottom - 1;
  const POINT ring[] = {{right, box.top}, {box.left, box.top}, {box.left, bottom}, {right, bottom}};
  if (pen == PenKind::kThin && ring[0] == ring[2]) {
    surface.FillRect(box, state.PenInk());  // A ring without length has no pixels.
  } else {
    StrokePath(context, ring, /*closed=*/true);
  }
}

void PaintEllipse(DeviceContext& context, const RECT& box) {
  const DrawState& state = context.state;
  const Surface surface = context.ForgetRunsAndGetSurface();
  const PenKind pen = KindOf(state.pen);
  if (const RECT shown = IntersectRect(box, surface.clip()); !IsRectEmpty(shown)) {
    EllipseRows& rows = context.ellipse_rows;
    rows.Prepare(box, shown.top, shown.bottom);
    FillEllipse(SpanPainter(surface, state), rows, shown, /*with_rim=*/pen != PenKind::kThin);
    if (pen == PenKind::kThin && state.pen.style == PS_SOLID) {
      PaintSolidRim(surface, state.PenInk(), rows, shown);
    } else if (pen == PenKind::kThin) {
      PaintDashedRim(ThinStroker(surface, state), rows, box, shown);
    }
  }
  if (pen == PenKind::kWide) {
    WideStroker(context.surface_as_it_is(), state, context.painted_runs).StrokeEllipse(box);
  }
}

bool PaintInBox(HDC dc, const RECT& rect, auto paint) {
  DeviceContext* context = DeviceContext::Find(dc);
  if (!context) return false;
  const RECT box = CoveredBox(rect, context->state.pen);
  if (!IsRectEmpty(box)) paint(*context, box);
  return true;
}

}  // namespace

bool SetPixel(HDC dc, LONG x, LONG y, COLORREF color) {
  DeviceContext* context = DeviceContext::Find(dc);
  if (!context) return false;
  context->ForgetRunsAndGetSurface().FillSpan(y, x, std::int64_t{x} + 1,
                                              Ink(color, context->state.mix_mode));
  return true;
}

bool FillSolidRect(HDC dc, const RECT& rect, COLORREF color) {
  DeviceContext* context = DeviceContext::Find(dc);
  if (!context) return false;
  context->ForgetRunsAndGetSurface().FillRect(NormalizeRect(rect), Ink(color));
  return true;
}

bool Polyline(HDC dc, std::span<const POINT> points) {
  DeviceContext* context = DeviceContext::Find(dc);
  if (!context || points.size() < 2) return false;
  StrokePath(*context, points, /*closed=*/false);
  return true;
}

bool Polygon(HDC dc, std::span<const POINT> points) {
  const LONG count = Saturate(points.size());
  return PolyPolygon(dc, points, {&count, 1});
}

bool PolyPolygon(HDC dc, std::span<const POINT> points, std::span<const LONG> counts) {
  std::size_t total = 0;
  for (const LONG count : counts) {
    if (count < 0) return false;
    total += count;
  }
  DeviceContext* context = DeviceContext::Find(dc);
  if (!context || total < 2 || total > points.size()) return false;

  points = points.first(total);
  const Surface surface = context->surface_as_it_is();
  const SpanPainter painter(surface, context->state);
  if (!OutlineCoversFill(context->state, points)) {
    if (!painter.IsInvisible()) {
      context->painted_runs.Forget(surface, InflateRect(BoundsOf(points), 1, 1));
    }
    context->polygon_filler.Fill(points, counts, painter);
  }
  StrokePaths(*context, points, counts, /*closed=*/true);
  return true;
}

bool Rectangle(HDC dc, const RECT& rect) { return PaintInBox(dc, rect, PaintRectangle); }

bool Ellipse(HDC dc, const RECT& rect) { return PaintInBox(dc, rect, PaintEllipse); }

}  // namespace orvane
