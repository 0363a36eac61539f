/*
 * Holds the font's members that do more than pass a setting through. Both size getters rely on
 * `MeasureString`, and `FontDataOf` leads from a caller's interface to the data that draws.
 */
#include "map/fonts/font.h"

#include "platform/gdi/memory_dc.h"
#include "platform/system/code_page.h"
#include "server/conversions.h"

namespace orvane {
namespace {

std::u16string_view CutFaceName(std::u16string_view name) {
  constexpr int kMostCharacters = 31;
  // `rest` shrinks by whole code points, so a surrogate pair is never split. A name of 40 plain
  // letters leaves 9 in `rest`, and the first 31 are returned.
  std::u16string_view rest = name;
  for (int i = 0; i < kMostCharacters && !rest.empty(); ++i) TakeCodePoint(rest);
  return name.substr(0, name.size() - rest.size());
}

}  // namespace

SIZE CFont::MeasureString(std::u16string_view text) const {
  return TryOr(SIZE{}, [&] {
    const std::optional<MemoryDC> canvas = MemoryDC::Create(1, 1);
    // `Measure` selects the font for a moment, so it must not be selected into another target
    // meanwhile.
    return canvas ? data_->Measure({canvas->handle()}, WideToAnsi(text)) : SIZE{};
  });
}

HRESULT CFont::get_Name(BSTR* name) { return CopyStringToBSTR(name, face().face_name); }

HRESULT CFont::put_Name(BSTR name) {
  return Guard(E_OUTOFMEMORY, [&] { face().face_name = WideToAnsi(CutFaceName(BstrView(name))); });
}

HRESULT CFont::put_Bold(VARIANT_BOOL bold) {
  return Assign(face().weight, bold ? FW_BOLD : FW_NORMAL);
}

HRESULT CFont::GetStringWidth(BSTR text, LONG* width) {
  return Return(width, MeasureString(BstrView(text)).cx);
}

HRESULT CFont::GetStringHeight(BSTR text, LONG* height) {
  return Return(height, MeasureString(BstrView(text)).cy);
}

HRESULT CFont::get_Antialias(VARIANT_BOOL* on) {
  // A new font has `PROOF_QUALITY` and so reads as off; switching off stores
  // `NONANTIALIASED_QUALITY` instead.
  return Return(on, face().quality == ANTIALIASED_QUALITY);
}

HRESULT CFont::put_Antialias(VARIANT_BOOL on) {
  return Assign(face().quality, on ? ANTIALIASED_QUALITY : NONANTIALIASED_QUALITY);
}

ComPtr<CFontData> FontDataOf(ICFont* font) {
  const ComPtr<CFont> ours = QueryImplementation<CFont>(font);
  return ours ? ours->data() : nullptr;
}

}  // namespace orvane
