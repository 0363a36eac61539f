#pragma once

#include <span>
#include <vector>

#include "map/view/device_transform.h"
#include "server/mem_buffer.h"

namespace orvane {

/// Converts the parts of shapes to pixels. Points that are not finite are left out.
///
/// Nearly every part lies within the transform's reach and takes one tight loop. At a high zoom a
/// part may run billions of pixels off the canvas, where narrowing its points would change the
/// direction of the stretches that are in view. Such a part is first cut, in doubles, to the square
/// that is within reach.
///
/// What is returned lasts until the next call; the caller may change it.
class CPartConverter {
 public:
  explicit CPartConverter(const DeviceTransform& transform) : transform_(transform) {}

  /// Each point on its own.
  std::span<POINT> ConvertPoints(std::span<const DPoint> points);

  /// A line or a ring. Neighbours on the same pixel become one point.
  std::span<POINT> ConvertChain(std::span<const DPoint> points, bool closed);

 private:
  std::span<POINT> ConvertFarChain(std::span<const DPoint> points, bool closed);
  void CutAtBorder(double DPoint::*axis, double sign, bool closed);

  const DeviceTransform transform_;
  CMemBuffer<POINT> pixels_;
  std::vector<DPoint> far_, cut_;
};

}  // namespace orvane
