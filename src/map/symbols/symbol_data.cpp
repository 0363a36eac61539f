/*
 * Builds the drawer that fits a symbol's shape type and settings. Points branch once more by
 * style, into picture, character and drawn shape; lines take a stroke, and polygons a stroke and a
 * fill. Settings are handed over at construction, so a changed setting calls for a new drawer.
 */
#include "map/symbols/symbol_data.h"

#include "map/drawers/bitmap_symbol.h"
#include "map/drawers/bitmap_symbol_drawer.h"
#include "map/drawers/font_symbol_drawer.h"
#include "map/drawers/point_drawer.h"
#include "platform/com/guard.h"

namespace orvane {
namespace {

Stroke StrokeOf(const SymbolSettings& symbol) {
  return {symbol.line_style, symbol.line_color, symbol.inner_color};
}

Fill FillOf(const SymbolSettings& symbol) {
  // An empty path skips the load, and the fill goes without a tile.
  const bool tiled = symbol.fill_style == mcBitmapFill && !symbol.bitmap.empty();
  return {symbol.fill_style, symbol.fill_color, tiled ? LoadBitmapSymbol(symbol.bitmap) : nullptr};
}

ComPtr<CDrawer> MakePointDrawer(const SymbolSettings& symbol) {
  if (symbol.point_style == mcBitmapPoint) {
    std::optional<COLORREF> transparent;
    if (symbol.transparent_color != kNoTransparentColor) transparent = symbol.transparent_color;
    return MakeRef<CBitmapSymbolDrawer>(symbol.size, symbol.bitmap, transparent);
  }
  if (symbol.point_style == kCharacterPoint) return MakeRef<CFontSymbolDrawer>();
  return MakeRef<CPointDrawer>(symbol.size, StrokeOf(symbol), FillOf(symbol), symbol.point_style);
}

}  // namespace

// `CreateDrawer` does not remember a null result: the next request tries again, loading the bitmap
// included.
ComPtr<CDrawer> CSymbolData::MakeDrawer() const {
  return TryOr(nullptr, [&]() -> ComPtr<CDrawer> {
    if (type_ == mcPointShape) return MakePointDrawer(settings_);
    if (type_ == mcLineShape) return MakeRef<CLineDrawer>(settings_.size, StrokeOf(settings_));
    return MakeRef<CFillDrawer>(settings_.size, StrokeOf(settings_), FillOf(settings_));
  });
}

}  // namespace orvane
