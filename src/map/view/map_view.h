#pragma once

#include "geometry/drect.h"
#include "map/view/device_transform.h"
#include "platform/gdi/hdc.h"
#include "typelib/enumerations.h"

namespace orvane {

/// Which part of the map is on the canvas.
///
/// The extent always has the canvas's proportions. It cannot be zoomed out to more than 20 times
/// the full extent, nor in below a smallest pixel, nor panned more than two pixels off the full
/// extent. Until there is a canvas and a full extent it is empty, and the view has no scale.
class CMapView {
 public:
  const DRect& GetViewExtent() const { return extent_; }
  const DeviceTransform& transform() const { return transform_; }

  RECT MapToDevice(const DRect& rect) const { return transform_.ToDevice(rect); }
  POINT MapPointToDevice(DPoint point) const { return transform_.ToDevice(point); }
  DPoint DevicePointToMap(POINT pixel) const;

  /// The size of one pixel in map units; 0 while the view has no scale.
  double GetPixelSize() const;

  /// Sets the canvas and the full extent, and shows all of that.
  void SetDeviceRect(const RECT& device, const DRect& full);

  /// Changes the canvas and fits the extent to it again.
  void Resize(const RECT& device);

  /// Shows at least this, within the limits: the full extent for an empty one. One that is not
  /// finite is ignored.
  void SetViewExtent(const DRect& wanted);

  void CenterAt(DPoint center);
  void ZoomIn(DPoint center);
  void ZoomOut(DPoint center);
  void ZoomScale(DPoint center, double scale);

  /// The N of the scale 1:N, a whole number; 0 while the view has none.
  double GetMapScale() const;
  void SetMapScale(double scale);

  /// The scale of an image of `pixels` across that shows `map_width`, near the view's centre.
  double CalculateScale(double map_width, MeasureUnit unit, LONG pixels) const;
  double ConvertDistance(double distance, MeasureUnit from, MeasureUnit to) const;

  MeasureUnit GetMapUnit() const { return unit_; }
  void SetMapUnit(MeasureUnit unit) { unit_ = unit; }

  /// Ignores a value below 1.
  void SetDpi(LONG dpi);

  /// Once a size that is not positive has been set, it stays.
  void SetSmallestPixelSize(double size);

 private:
  struct Fit {
    double scale;  ///< Pixels to the map unit.
    bool width_limited;
  };

  double DeviceWidth() const { return static_cast<double>(device_.right) - device_.left; }
  double DeviceHeight() const { return static_cast<double>(device_.bottom) - device_.top; }
  double PixelsPerUnit(MeasureUnit unit) const;

  Fit ComputeScale(const DRect& extent) const;
  void FitToCanvas(DRect& extent) const;
  void LimitZoomOut(DRect& extent) const;
  void LimitExtent(DRect& extent) const;
  void AddMargin(DRect& extent) const;
  DRect MovedTo(const DRect& extent, DPoint center) const;
  void LimitZoomIn(DRect& extent) const;
  void LimitPanning(DRect& extent, bool horizontally, bool vertically) const;

  DRect full_;
  DRect extent_;
  RECT device_;
  DeviceTransform transform_{.scale = {0, 0}};
  double smallest_pixel_ = 5e-07;
  MeasureUnit unit_ = mcDegree;
  LONG dpi_ = kScreenDpi;
};

}  // namespace orvane
