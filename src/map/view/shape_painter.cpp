#include "map/view/shape_painter.h"

#include <array>

#include "platform/system/rect.h"
#include "server/exceptions.h"

namespace orvane {

const CDeviceShape& CShapePainter::DrawShape(const IGeometry& shape, CDrawer* drawer, bool clip) {
  shape_.Reset(shape.GetShapeType());
  shape_.SetBounds(NormalizeRect(transform_.ToDevice(shape.Extent())));
  if (clip) {
    // What is cut off is laid on the clip rectangle's border, where no paint may reach the canvas.
    const LONG margin = drawer ? std::max(drawer->GetEffectiveWidth(), 1) : 0;
    clip_rect_ = InflateRect(device_rect_, margin, margin);
    clipper_.SetClipRect(clip_rect_);
  }
  for (UINT part = 0, count = shape.GetPartCount(); part < count; ++part) {
    AddPart(shape.Part(part), clip);
  }
  if (drawer) {
    drawer->DrawShape(target_, shape_.GetKind(), shape_.GetPointData(), shape_.GetPartCounts());
  }
  return shape_;
}

void CShapePainter::AddPart(std::span<const DPoint> points, bool clip) {
  const ShapeType kind = shape_.GetKind();
  if (kind == mcLineShape) return AddLine(points, clip);
  if (kind == mcPolygonShape) return AddRing(points, clip);
  Require(IsPointType(kind) || kind == kEllipseShape || kind == kRectangleShape);
  const std::span<POINT> pixels = converter_.ConvertPoints(points);
  if (!pixels.empty()) shape_.AddPart(pixels);
}

/// Whether all pixels of a part lie beyond one side of the clip rectangle. Clipped, the part would
/// run along that side, where nothing drawn or labelled along it reaches the canvas: the margin
/// holds the drawer's paint, and labels keep to the canvas. On the left and the top a side without
/// a margin is the canvas's own first pixel, so there the part counts only when a margin lies
/// between.
bool CShapePainter::LiesBeyondOneSide(std::span<const DPoint> points) const {
  const RECT& clip = clip_rect_;
  const auto is_beyond = [&](const RECT& pixels) {
    return pixels.left >= clip.right || pixels.top >= clip.bottom ||
           (clip.left < device_rect_.left && pixels.right <= clip.left) ||
           (clip.top < device_rect_.top && pixels.bottom <= clip.top);
  };
  // Most parts are seen at once to have a point that is beyond no side.
  if (points.empty() || !is_beyond(RectAround(transform_.ToDevice(points.front()), 0, 0))) {
    return false;
  }
  // The pixels grow or shrink with the coordinates, so the box's corners are their extremes. A box
  // that reaches past no side stays so as it grows: a long part in view is known before its end.
  // Four boxes side by side do not wait on one another; each starts at the first point, as one
  // box would, so that they leave out the same points that are not numbers.
  constexpr std::size_t kStep = 1024, kLanes = 4;
  const auto widen = [](DRect& box, const DPoint& point) {
    box = {std::min(box.left, point.x), std::max(box.top, point.y), std::max(box.right, point.x),
           std::min(box.bottom, point.y)};
  };
  std::array<DRect, kLanes> lanes;
  lanes.fill(DRect::Around(points.first(1)));
  for (std::size_t start = 0; start < points.size(); start += kStep) {
    const std::span<const DPoint> run =
        points.subspan(start, std::min(kStep, points.size() - start));
    std::size_t i = 0;
    for (; i + kLanes <= run.size(); i += kLanes) {
      for (std::size_t lane = 0; lane < kLanes; ++lane) widen(lanes[lane], run[i + lane]);
    }
    for (; i < run.size(); ++i) widen(lanes[0], run[i]);
    DRect box = lanes[0];
    for (std::size_t lane = 1; lane < kLanes; ++lane) {
      widen(box, {lanes[lane].left, lanes[lane].top});
      widen(box, {lanes[lane].right, lanes[lane].bottom});
    }
    const POINT a = transform_.ToDevice(DPoint{box.left, box.top});
    const POINT b = transform_.ToDevice(DPoint{box.right, box.bottom});
    if (!is_beyond(NormalizeRect({a.x, a.y, b.x, b.y}))) return false;
  }
  return true;
}

void CShapePainter::AddLine(std::span<const DPoint> points, bool clip) {
  if (clip && LiesBeyondOneSide(points)) return;
  std::span<POINT> line = converter_.ConvertChain(points, false);
  if (clip) line = clipper_.Clip(line, false).value_or(line);
  if (line.size() >= 2) {
    shape_.AddPart(line);
  } else if (!line.empty()) {
    shape_.AddPart(std::array{line[0], line[0]});
  }
}

void CShapePainter::AddRing(std::span<const DPoint> points, bool clip) {
  if (clip && LiesBeyondOneSide(points)) return;
  std::span<POINT> ring = converter_.ConvertChain(points, true);
  if (clip && ring.size() > 2) ring = clipper_.Clip(ring, true).value_or(ring);
  if (ring.size() > 2) {
    ring.back() = ring.front();
    shape_.AddPart(ring);
  } else if (!ring.empty()) {
    shape_.AddPart(std::array{ring[0], ring[0], ring[0]});
  }
}

}  // namespace orvane
