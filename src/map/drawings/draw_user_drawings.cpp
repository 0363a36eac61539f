/*
 * Draws, in list order, the items whose units are the ones asked for, each according to the
 * content it holds. One painter serves the whole call, and its transform, shape converter and list
 * of later passes are shared by the items. Shapes that need more passes are finished after the
 * last item, and so lie above texts, labels and images that came later in the list.
 */
#include "map/drawings/draw_user_drawings.h"

#include "map/drawers/draw_list.h"
#include "map/labeling/draw_context.h"
#include "map/view/shape_painter.h"
#include "platform/system/rect.h"

namespace orvane {
namespace {

/// Edges count.
bool Touches(const RECT& a, const RECT& b) {
  // Both boxes must have their edges in order. One without width can still touch: 5 to 5 meets 0
  // to 5.
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

/// Draws the items that share one kind of units.
class CItemPainter {
 public:
  // Members are initialised in the order of their declaration, and `shapes_` takes `target_` and
  // `transform_`, so these two must stay declared ahead of it.
  CItemPainter(const CDrawParams& params, DrawingUnits units)
      : params_(params),
        in_pixels_(units == mcPixels),
        target_{params.dc},
        transform_(in_pixels_ ? DeviceTransform{} : params.view->transform()),
        shapes_(target_, params.device_rect, transform_) {}

  void Draw(const CDrawingItem& item) {
    if (!IsInView(*item.geometry)) return;
    // Picks the overload for the content held; a new kind of content needs one of its own.
    std::visit([&](const auto& content) { Draw(content, *item.geometry); }, item.content);
  }

  void DrawLaterPasses() const { deferred_.Draw(target_); }

 private:
  bool IsInView(const IGeometry& geometry) const {
    const DRect box = geometry.Extent();
    if (!in_pixels_) return box.Intersects(params_.view_extent);
    // The transform may swap top and bottom or left and right, which `Touches` could not handle,
    // so the box is put in order first.
    return !box.IsEmpty() && Touches(NormalizeRect(transform_.ToDevice(box)), params_.device_rect);
  }

  void Draw(const CDrawingItem::Shape& shape, const IGeometry& geometry) {
    // Ends the drawer with this scope, since `DrawLaterPasses` begins it anew.
    const CActiveDrawer active(target_, shape.drawer.get());
    deferred_.Add(shapes_.DrawShape(geometry, active.get(), true), *shape.drawer);
  }

  void Draw(const CDrawingItem::Text& text, const IGeometry& place) const {
    if (!place.Extent().IsFinite()) return;
    const CActiveFont active(target_, text.font.get());
    text.font->DrawText(target_, transform_.ToDevice(place.Extent().Center()), text.text);
  }

  /// Each label has the whole canvas to itself: it gives way to no other.
  void Draw(const CDrawingItem::Label& label, const IGeometry& geometry) const {
    // Label shapes get a converter of their own, whose canvas is a pixel larger on every side than
    // that of `shapes_`.
    CShapePainter converter(target_, InflateRect(params_.device_rect, 1, 1), transform_);
    const CDeviceShape& shape = converter.DrawShape(geometry, nullptr, true);
    CDrawContext context(params_.device_rect);
    if (geometry.GetShapeType() == mcPolygonShape) context.SetLabelStyle(mcPolygonCenter);
    if (!context.BeginLayer(geometry.GetShapeType())) return;
    context.DrawFeatureLabel(shape, label.text, label.font->Measure(target_, label.text),
                             *label.font);
    context.FlushDeferredLabels().Draw(target_);
  }

  void Draw(const CDrawingItem::Image& image, const IGeometry& place) const {
    // The geometry only marks a place, the centre of its extent; for a point that is the point
    // itself.
    const POINT corner = transform_.ToDevice(place.Extent().Center());
    image.source->DrawTo(target_, corner.x, corner.y);
  }

  const CDrawParams& params_;
  bool in_pixels_;
  CDrawTarget target_;
  DeviceTransform transform_;
  CShapePainter shapes_;
  CDrawList deferred_;
};

}  // namespace

void DrawUserDrawings(const CDrawParams& params, const CDrawingList& drawings, DrawingUnits units) {
  CItemPainter painter(params, units);
  for (const CDrawingItem& item : drawings.items()) {
    if (item.units == units) painter.Draw(item);
  }
  painter.DrawLaterPasses();
}

}  // namespace orvane
