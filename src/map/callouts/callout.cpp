/*
 * Implements the properties that need more than a plain copy: the font, kept both as an object and
 * as the data that is drawn, the coordinates as text, and the tag.
 */
#include "map/callouts/callout.h"

#include "map/fonts/font.h"
#include "platform/system/rect.h"

namespace orvane {
namespace {

std::string FormatCoords(const RECT& rect) {
  if (IsRectEmpty(rect)) return {};
  return std::to_string(rect.left) + ',' + std::to_string(rect.top) + ',' +
         std::to_string(rect.right) + ',' + std::to_string(rect.bottom);
}

}  // namespace

HRESULT CCallout::get_Font(ICFont** font) {
  return ReturnMade(font, [&] {
    // Goes through put_Font so that the record takes over the data of the new object.
    if (!font_) put_Font(MakeRef<CFont>().get());
    return font_;
  });
}

HRESULT CCallout::put_Font(ICFont* font) {
  font_ = font;
  // Without data the record keeps its former font, because drawing uses that pointer untested.
  if (ComPtr<CFontData> data = FontDataOf(font)) record_.font = std::move(data);
  return S_OK;
}

HRESULT CCallout::get_Coords(BSTR* coords) {
  return Guard(E_OUTOFMEMORY,
               [&] { return CopyStringToBSTR(coords, FormatCoords(record_.screen_rect)); });
}

HRESULT CCallout::put_Tag(BSTR tag) {
  return Guard(E_OUTOFMEMORY, [&] { tag_ = BstrView(tag); });
}

}  // namespace orvane
