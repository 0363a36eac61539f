#pragma once

#include <string>

#include "map/drawers/drawer.h"
#include "typelib/enumerations.h"

namespace orvane {

/// The point style that draws a character. Scripts have no name for it.
inline constexpr PointStyle kCharacterPoint{10};

inline constexpr COLORREF kNoTransparentColor = ~COLORREF{0};

struct SymbolSettings {
  LONG size = 8;  ///< In pixels: the box of a point, or the width of a line or an outline.
  COLORREF fill_color = RGB(247, 239, 222);
  COLORREF line_color = RGB(0, 0, 0);
  COLORREF inner_color = RGB(255, 255, 255);  ///< Of the roads.
  COLORREF transparent_color = kNoTransparentColor;
  PointStyle point_style = mcCirclePoint;
  LineStyle line_style = mcSolidLine;
  FillStyle fill_style = mcSolidFill;
  std::string bitmap;  ///< The path of a point's picture, or of a fill's tile.
};

/// A symbol's settings, and the drawer made of them, which is kept until they change.
class CSymbolData {
 public:
  const SymbolSettings& settings() const { return settings_; }

  /// For changing a setting. Whoever holds the present drawer keeps the old look.
  SymbolSettings& Edit() {
    drawer_ = nullptr;
    return settings_;
  }

  /// Chooses among the point, line and fill drawers. Any other type is ignored.
  void SetType(LONG type) {
    if (type == type_ || type < mcPointShape || type > mcPolygonShape) return;
    type_ = ShapeType{type};
    drawer_ = nullptr;
  }

  /// Null when the drawer needs a bitmap that cannot be loaded.
  const ComPtr<CDrawer>& CreateDrawer() {
    if (!drawer_) drawer_ = MakeDrawer();
    return drawer_;
  }

 private:
  ComPtr<CDrawer> MakeDrawer() const;

  SymbolSettings settings_;
  ShapeType type_ = mcPointShape;
  ComPtr<CDrawer> drawer_;
};

}  // namespace orvane
