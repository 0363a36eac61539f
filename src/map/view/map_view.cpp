#include "map/view/map_view.h"

#include "geometry/units.h"
#include "platform/system/rect.h"

namespace orvane {
namespace {

constexpr double kInchesPerMetre = 39.3701;
constexpr double kWidestZoom = 20;  // Times the full extent.
constexpr double kMarginPixels = 2;

/// A pixel smaller than this share of its coordinates is lost in their rounding.
constexpr double kFinestPixel = 0x1p-48;

DRect CenteredOn(DRect extent, DPoint center) {
  const DPoint old = extent.Center();
  extent.Offset(center.x - old.x, center.y - old.y);
  return extent;
}

/// The point of `box` nearest to `point`. The box must not be empty.
DPoint NearestIn(DPoint point, const DRect& box) {
  return {std::clamp(point.x, box.left, box.right), std::clamp(point.y, box.bottom, box.top)};
}

}  // namespace

DPoint CMapView::DevicePointToMap(POINT pixel) const {
  const double scale = transform_.scale.x;
  if (scale == 0) return {};
  return {(pixel.x - transform_.origin.x) / scale, (transform_.origin.y - pixel.y) / scale};
}

double CMapView::GetPixelSize() const {
  return extent_.IsEmpty() ? 0 : 1 / ComputeScale(extent_).scale;
}

void CMapView::SetDeviceRect(const RECT& device, const DRect& full) {
  device_ = device;
  full_ = full;
  extent_.SetEmpty();
  transform_ = {.scale = {0, 0}};
  SetViewExtent(full_);
}

void CMapView::Resize(const RECT& device) {
  device_ = device;
  SetViewExtent(extent_);
}

void CMapView::SetViewExtent(const DRect& wanted) {
  if (IsRectEmpty(device_) || full_.IsEmpty() || !wanted.IsFinite()) return;
  DRect extent = wanted.IsEmpty() ? full_ : wanted;
  LimitZoomOut(extent);
  LimitExtent(extent);
  FitToCanvas(extent);
  LimitExtent(extent);

  const double scale = ComputeScale(extent).scale;
  if (!extent.IsFinite() || !std::isnormal(scale) || scale < 0) return;
  extent_ = extent;
  transform_ = {.scale = {scale, -scale},
                .origin = {std::trunc(-(scale * extent.left)),
                           std::trunc(extent.bottom * scale) + DeviceHeight()}};
}

void CMapView::CenterAt(DPoint center) { SetViewExtent(MovedTo(extent_, center)); }

void CMapView::ZoomIn(DPoint center) {
  DRect half = extent_;
  half.Inflate(-0.25 * half.Width(), -0.25 * half.Height());
  SetViewExtent(MovedTo(half, center));
}

void CMapView::ZoomOut(DPoint center) {
  DRect twice = extent_;
  twice.Inflate(0.5 * twice.Width(), 0.5 * twice.Height());
  SetViewExtent(MovedTo(twice, center));
  if (extent_.left < full_.left && extent_.right > full_.right && extent_.top > full_.top &&
      extent_.bottom < full_.bottom) {
    SetViewExtent(full_);
  }
}

void CMapView::ZoomScale(DPoint center, double scale) {
  SetMapScale(scale);
  CenterAt(center);
}

double CMapView::GetMapScale() const {
  if (extent_.Height() == 0) return 0;
  return CalculateScale(extent_.Width(), unit_, Saturate(Width(device_)));
}

void CMapView::SetMapScale(double scale) {
  const double pixels_per_unit = PixelsPerUnit(unit_);
  if (!(scale > 0 && pixels_per_unit > 0)) return;
  const DPoint center = extent_.Center();
  const double half = DeviceWidth() * scale / pixels_per_unit * 0.5;
  SetViewExtent({center.x - half, center.y, center.x + half, center.y});
}

double CMapView::CalculateScale(double map_width, MeasureUnit unit, LONG pixels) const {
  const double pixels_per_unit = PixelsPerUnit(unit);
  if (!(map_width > 0 && pixels > 0 && pixels_per_unit > 0)) return 0;
  return std::floor(map_width / (pixels / pixels_per_unit) + 0.5);
}

double CMapView::ConvertDistance(double distance, MeasureUnit from, MeasureUnit to) const {
  return ConvertUnits(distance, from, to, extent_.Center());
}

void CMapView::SetDpi(LONG dpi) {
  if (dpi > 0) dpi_ = dpi;
}

void CMapView::SetSmallestPixelSize(double size) {
  if (smallest_pixel_ > 0) smallest_pixel_ = size;
}

/// At the scale 1:1.
double CMapView::PixelsPerUnit(MeasureUnit unit) const {
  return dpi_ * (GetUnitFactorAt(unit, extent_.Center()) * kInchesPerMetre);
}

CMapView::Fit CMapView::ComputeScale(const DRect& extent) const {
  // Without the magnitude, a side that rounding has left just below zero would decide.
  const double across = DeviceWidth() / std::abs(extent.Width());
  const double down = DeviceHeight() / std::abs(extent.Height());
  return across < down ? Fit{across, true} : Fit{down, false};
}

/// A point farther off than the panning limit gives the same view as one just beyond it, whose
/// coordinates do not swamp those of the extent's sides.
DRect CMapView::MovedTo(const DRect& extent, DPoint center) const {
  if (full_.IsEmpty() || !IsFinite(center)) return CenteredOn(extent, center);
  DRect beyond = full_;
  beyond.Inflate(4 * (full_.Width() + std::abs(extent.Width())),
                 4 * (full_.Height() + std::abs(extent.Height())));
  return CenteredOn(extent, NearestIn(center, beyond));
}

// Below, a side is moved once more by what rounding has left over: the next step compares exactly.

void CMapView::FitToCanvas(DRect& extent) const {
  const auto [scale, width_limited] = ComputeScale(extent);
  if (width_limited) {
    const double height = DeviceHeight() / scale;
    extent.Inflate(0, (height - extent.Height()) * 0.5);
    extent.top += height - extent.Height();
  } else {
    const double width = DeviceWidth() / scale;
    extent.Inflate((width - extent.Width()) * 0.5, 0);
    extent.right += width - extent.Width();
  }
}

/// Cuts an extent more than the widest zoom across back to the full extent's size, and brings one
/// that lies far off as near as `MovedTo` brings a point. Both are worked out from the centre and
/// half the sides, then the sides again from those: moving far-off sides would swamp the size
/// that they keep between them, and their difference may overflow. Any other extent stays as it is.
void CMapView::LimitZoomOut(DRect& extent) const {
  DPoint half{extent.right / 2 - extent.left / 2, extent.top / 2 - extent.bottom / 2};
  const bool wide = half.x / (full_.Width() / 2) > kWidestZoom;
  const bool tall = half.y / (full_.Height() / 2) > kWidestZoom;
  if (wide) half.x = full_.Width() / 2;
  if (tall) half.y = full_.Height() / 2;
  const DPoint centre{extent.left / 2 + extent.right / 2, extent.bottom / 2 + extent.top / 2};
  DRect beyond = full_;
  beyond.Inflate(4 * (full_.Width() + 2 * half.x), 4 * (full_.Height() + 2 * half.y));
  const DPoint near = NearestIn(centre, beyond);
  if (!wide && !tall && near == centre) return;
  extent = {near.x - half.x, near.y + half.y, near.x + half.x, near.y - half.y};
}

void CMapView::LimitExtent(DRect& extent) const {
  AddMargin(extent);
  const bool wider = full_.Width() < extent.Width(), taller = full_.Height() < extent.Height();
  const DPoint center = extent.Center(), full_center = full_.Center();
  extent =
      CenteredOn(extent, {wider ? full_center.x : center.x, taller ? full_center.y : center.y});
  if (wider && taller) return;
  LimitZoomIn(extent);
  LimitPanning(extent, !wider, !taller);
}

void CMapView::AddMargin(DRect& extent) const {
  const bool full_height = extent.Height() == full_.Height();
  if (extent.Width() != full_.Width() && !full_height) return;
  const auto [scale, width_limited] = ComputeScale(extent);
  const double margin = kMarginPixels * (1 / scale);
  if (width_limited && extent.Width() <= full_.Width()) extent.Inflate(margin, 0);
  if (!width_limited && full_height) extent.Inflate(0, margin);
}

void CMapView::LimitZoomIn(DRect& extent) const {
  // Where panning is to leave the extent, not where it was asked for.
  const DPoint center = NearestIn(extent.Center(), full_);
  const double magnitude = std::max({std::abs(center.x), std::abs(center.y), 1.0});
  const double smallest = std::max(magnitude * kFinestPixel, smallest_pixel_);
  const auto [scale, width_limited] = ComputeScale(extent);
  if (1 / scale >= smallest) return;
  if (width_limited) {
    extent.Inflate((DeviceWidth() * smallest - extent.Width()) * 0.5 + smallest, 0);
  } else {
    extent.Inflate(0, (DeviceHeight() * smallest - extent.Height()) * 0.5 + smallest);
  }
}

void CMapView::LimitPanning(DRect& extent, bool horizontally, bool vertically) const {
  DRect limit = full_;
  const double margin = kMarginPixels / ComputeScale(extent).scale;
  limit.Inflate(margin, margin);
  if (horizontally && extent.right > limit.right) extent.Offset(limit.right - extent.right, 0);
  if (horizontally && extent.left < limit.left) extent.Offset(limit.left - extent.left, 0);
  if (vertically && extent.top > limit.top) extent.Offset(0, limit.top - extent.top);
  if (vertically && extent.bottom < limit.bottom) extent.Offset(0, limit.bottom - extent.bottom);
}

}  // namespace orvane
