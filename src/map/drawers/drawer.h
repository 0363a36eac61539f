#pragma once

#include <span>

#include "geometry/device_shape.h"
#include "map/drawers/active_tool.h"
#include "platform/system/types.h"
#include "server/ref_counted.h"

namespace orvane {

/// Paints shapes, given in pixels, in the style of one symbol. Any coordinates and sizes are safe.
///
/// Drawing calls stand between `BeginDraw` and `EndDraw`, which allocate nothing and cannot fail;
/// `CActiveDrawer` pairs them. A shape that a drawer has no style for is drawn plainly, with the
/// pen and brush that the context holds.
class CDrawer : public CRefCounted<> {
 public:
  /// The box of a point symbol; `cx` is the width of a line or an outline.
  virtual SIZE GetSize() const { return size_; }

  /// Not between `BeginDraw` and `EndDraw`.
  void SetSize(SIZE size) { size_ = size; }

  /// How far beyond a shape its paint may reach. Negative when the size is.
  virtual LONG GetEffectiveWidth() const { return size_.cx; }

  /// The last pass in which it paints. Later passes than the main one are left to a `CDrawList`.
  virtual DrawPass GetDrawLevel() const { return DrawPass::kMain; }

  /// Selects the drawer's tools. A drawer is begun on one target at a time.
  virtual void BeginDraw(const CDrawTarget&) {}

  /// Puts back what `BeginDraw` replaced.
  virtual void EndDraw(const CDrawTarget&) {}

  virtual void DrawPoint(const CDrawTarget& target, POINT point) const;
  virtual void DrawPolyline(const CDrawTarget& target, std::span<const POINT> points) const;
  virtual void DrawPolygon(const CDrawTarget& target, std::span<const POINT> points) const;

  /// The rings lie one after the other in `points`, with `counts` points each.
  virtual void DrawPolyPolygon(const CDrawTarget& target, std::span<const POINT> points,
                               std::span<const LONG> counts) const;

  virtual void DrawEllipse(const CDrawTarget& target, const RECT& box) const;
  virtual void DrawRectangle(const CDrawTarget& target, const RECT& rect) const;

  /// Draws a shape of any kind with the operation that suits it. Its parts lie one after the other
  /// in `points`, with `counts` points each.
  void DrawShape(const CDrawTarget& target, ShapeType kind, std::span<const POINT> points,
                 std::span<const LONG> counts) const;

 protected:
  explicit CDrawer(LONG size) : size_{size, size} {}

 private:
  SIZE size_;
};

using CActiveDrawer = CActiveTool<CDrawer, &CDrawer::BeginDraw, &CDrawer::EndDraw>;

}  // namespace orvane
