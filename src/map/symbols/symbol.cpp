/*
 * Exposes a symbol's settings to scripts and hands out drawers built from them. Setters write
 * through `Edit`, which drops the cached drawer, so that the next request builds one with the new
 * look. One drawer is kept at a time: asking for another shape type replaces it.
 */
#include "map/symbols/symbol.h"

#include "server/conversions.h"

namespace orvane {

HRESULT CSymbol::put_PointStyle(PointStyle style) {
  // An unknown style is ignored yet reported as success. As `Edit` is not called for it, the
  // present drawer stays.
  if ((style >= mcCirclePoint && style <= kCharacterPoint) || style == mcBitmapPoint) {
    data_.Edit().point_style = style;
  }
  return S_OK;
}

HRESULT CSymbol::put_LineStyle(LineStyle style) {
  if (style >= mcInvisibleLine && style <= mcRoad2Line) data_.Edit().line_style = style;
  return S_OK;
}

HRESULT CSymbol::put_FillStyle(FillStyle style) {
  if (style >= mcTransparentFill && style <= mcBitmapFill) data_.Edit().fill_style = style;
  return S_OK;
}

HRESULT CSymbol::GetDrawer(IUnknown** drawer, LONG type) {
  if (!drawer) return E_POINTER;
  *drawer = Drawer(type).Detach();
  // `Detach` has passed the reference on, so the caller must release the drawer.
  return *drawer ? S_OK : E_FAIL;
}

HRESULT CSymbol::get_Bitmap(BSTR* path) { return CopyStringToBSTR(path, settings().bitmap); }

HRESULT CSymbol::put_Bitmap(BSTR path) {
  return Guard(S_OK, [&] { data_.Edit().bitmap = BSTRToCString(path); });
}

HRESULT CSymbol::get_TransparentColor(LONG* color) {
  return Return(color, settings().transparent_color);
}

HRESULT CSymbol::put_TransparentColor(LONG color) {
  // Passing -1 sets all the bits, which is `kNoTransparentColor`: the picture is then drawn
  // without a transparent color.
  return Assign(data_.Edit().transparent_color, color);
}

HRESULT CSymbol::FindInterface(const IID& iid, void** object) {
  if (iid != IID_ISymbolData) return CServerObject::FindInterface(iid, object);
  const ComPtr<CDrawer> drawer = Drawer(mcPointShape);
  return drawer ? HandOut<CDrawer>(drawer.get(), object) : E_FAIL;
}

ComPtr<CSymbol> MakeSymbolOfSize(LONG size) {
  auto symbol = MakeRef<CSymbol>();
  symbol->put_Size(size);
  return symbol;
}

ComPtr<CDrawer> DrawerOf(ISymbol* symbol, LONG type) {
  const ComPtr<CSymbol> ours = QueryImplementation<CSymbol>(symbol);
  return ours ? ours->Drawer(type) : nullptr;
}

}  // namespace orvane
