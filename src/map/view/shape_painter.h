#pragma once

#include "geometry/device_shape.h"
#include "geometry/geometry.h"
#include "geometry/poly_clipper.h"
#include "map/drawers/drawer.h"
#include "map/view/part_converter.h"

namespace orvane {

/// Brings one shape after another onto a canvas: to pixels, clipped, and through a drawer.
/// Its buffers serve all of them, so that it soon stops allocating.
class CShapePainter {
 public:
  CShapePainter(const CDrawTarget& target, const RECT& device_rect,
                const DeviceTransform& transform)
      : target_(target), device_rect_(device_rect), transform_(transform), converter_(transform) {}

  /// Draws with a drawer that has begun, or without one only converts. `clip` may be false for a
  /// shape that is known to lie on the canvas. Gives the shape in pixels, good until the next call.
  /// Throws `CUserException` for a kind of shape that cannot be drawn.
  const CDeviceShape& DrawShape(const IGeometry& shape, CDrawer* drawer, bool clip);

 private:
  void AddPart(std::span<const DPoint> points, bool clip);
  bool LiesBeyondOneSide(std::span<const DPoint> points) const;
  void AddLine(std::span<const DPoint> points, bool clip);
  void AddRing(std::span<const DPoint> points, bool clip);

  const CDrawTarget target_;
  const RECT device_rect_;
  const DeviceTransform transform_;
  CPartConverter converter_;
  RECT clip_rect_{};
  CPolyClipper clipper_;
  CDeviceShape shape_;
};

}  // namespace orvane
