#include "map/view/shape_painter.h"

#include "platform/system/rect.h"
#include "server/exceptions.h"

namespace orvane {

const CDeviceShape& CShapePainter::DrawShape(const IGeometry& shape, CDrawer* drawer, bool clip) {
  shape_.Reset(shape.GetShapeType());
  shape_.SetBounds(NormalizeRect(transform_.ToDevice(shape.Extent())));
  if (clip) {
    // What is cut off is laid on the clip rectangle's border, where no paint may reach the canvas.
    const LONG margin = drawer ? std::max(drawer->GetEffectiveWidth(), 1) : 0;
    clipper_.SetClipRect(InflateRect(device_rect_, margin, margin));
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

void CShapePainter::AddLine(std::span<const DPoint> points, bool clip) {
  std::span<POINT> line = converter_.ConvertChain(points, false);
  if (clip) line = clipper_.Clip(line, false).value_or(line);
  if (line.size() >= 2) {
    shape_.AddPart(line);
  } else if (!line.empty()) {
    shape_.AddPart(std::array{line[0], line[0]});
  }
}

void CShapePainter::AddRing(std::span<const DPoint> points, bool clip) {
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
