#pragma once

#include <list>
#include <string>
#include <variant>

#include "geometry/geometry.h"
#include "map/drawers/drawer.h"
#include "map/fonts/font_data.h"
#include "map/view/image_source.h"

namespace orvane {

/// One thing that a script has asked a map to draw.
struct CDrawingItem {
  struct Shape {
    ComPtr<CDrawer> drawer;
  };
  struct Text {
    std::string text;
    ComPtr<CFontData> font;
  };
  /// A text that looks for its place on the geometry, as the label of a feature does.
  struct Label : Text {};
  struct Image {
    ComPtr<IImageSource> source;
  };
  using Content = std::variant<Shape, Text, Label, Image>;

  DrawingUnits units;
  ComPtr<IGeometry> geometry;
  Content content;
};

/// The drawings that wait for a map's next image. Geometries are copied. Each `Add…` answers false,
/// and queues nothing, when its drawer, font or source is null; it may throw `std::bad_alloc`.
class CDrawingList {
 public:
  ~CDrawingList() { Clear(); }

  bool AddPoint(DPoint point, ComPtr<CDrawer> drawer, DrawingUnits units);
  bool AddLine(DPoint from, DPoint to, ComPtr<CDrawer> drawer, DrawingUnits units);

  /// The sides may come in either order.
  bool AddRectangle(const DRect& rect, ComPtr<CDrawer> drawer, DrawingUnits units);
  bool AddEllipse(const DRect& box, ComPtr<CDrawer> drawer, DrawingUnits units);

  bool AddShape(const IGeometry& shape, ComPtr<CDrawer> drawer, DrawingUnits units);
  bool AddString(DPoint corner, std::string text, ComPtr<CFontData> font, DrawingUnits units);
  bool AddLabel(std::string text, const IGeometry& shape, ComPtr<CFontData> font,
                DrawingUnits units);

  /// A map or a legend, with its top left corner at a pixel.
  bool AddDrawable(ComPtr<IImageSource> source, POINT corner);

  /// Covers all that was ever queued in map units, also what has been cleared since.
  const DRect& GetExtent() const { return extent_; }

  const std::list<CDrawingItem>& items() const { return items_; }
  void Clear();

 private:
  bool Add(ComPtr<IGeometry> geometry, CDrawingItem::Content content, DrawingUnits units);

  DRect extent_;
  std::list<CDrawingItem> items_;
};

}  // namespace orvane
