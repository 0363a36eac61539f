#include "map/drawers/font_symbol_drawer.h"

#include "platform/gdi/text.h"
#include "platform/system/rect.h"

namespace orvane {
namespace {

constexpr std::string_view kMarker = "l";

/// About the size of the marker's ink, which labels keep clear of.
constexpr LONG kMarkerSize = 8;

}  // namespace

CFontSymbolDrawer::CFontSymbolDrawer() : CDrawer(kMarkerSize) {
  font_->settings().face = {
      .height = -12, .charset = SYMBOL_CHARSET, .quality = DRAFT_QUALITY, .face_name = "Wingdings"};
}

void CFontSymbolDrawer::DrawPoint(const CDrawTarget& target, POINT point) const {
  const SIZE cell = GetTextExtentPoint(target.dc, kMarker);
  font_->DrawText(target, OffsetPoint(point, -cell.cx / 2, -cell.cy / 2), kMarker);
}

}  // namespace orvane
