/*
 * Stretches one picture, loaded at construction, over a box centred on each point, and leaves out
 * one colour if it was given one.
 */
#include "map/drawers/bitmap_symbol_drawer.h"

#include "map/drawers/bitmap_symbol.h"
#include "platform/gdi/blit.h"
#include "platform/system/rect.h"

namespace orvane {

CBitmapSymbolDrawer::CBitmapSymbolDrawer(LONG size, std::string_view path,
                                         std::optional<COLORREF> transparent)
    : CDrawer(size), picture_(LoadBitmapSymbol(path)), transparent_(transparent) {}

SIZE CBitmapSymbolDrawer::GetSize() const {
  const SIZE size = CDrawer::GetSize();
  // A picture of 16 by 24 keeps that box at size 16; at size 20 the box is 20 by 20.
  return size.cx == picture_->width() ? SIZE{size.cx, picture_->height()} : size;
}

void CBitmapSymbolDrawer::DrawPoint(const CDrawTarget& target, POINT point) const {
  const SIZE size = GetSize();
  const RECT box = RectAround(point, size.cx / 2, size.cy / 2);
  if (transparent_) {
    TransparentBlt(target.dc, box, *picture_, *transparent_);
  } else {
    StretchDIBits(target.dc, box, *picture_);
  }
}

}  // namespace orvane
