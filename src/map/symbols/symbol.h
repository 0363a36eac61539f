#pragma once

#include "map/symbols/symbol_data.h"
#include "server/server_object.h"
#include "typelib/symbol.h"

namespace orvane {

/// Asked of a symbol, it gives its point drawer.
inline constexpr IID IID_ISymbolData = Guid("{D337D270-7CE6-4DE0-A98E-5E41B2F3A9F1}");

class CSymbol final : public CServerObject<kSymbolClass, ISymbol> {
 public:
  const SymbolSettings& settings() const { return data_.settings(); }

  /// The drawer for shapes of a `ShapeType`; null when none can be made. Asking again for the same
  /// type costs next to nothing.
  ComPtr<CDrawer> Drawer(LONG type) {
    data_.SetType(type == mcMultiPointShape ? mcPointShape : type);
    return data_.CreateDrawer();
  }

  HRESULT get_Type(LONG* type) override { return type ? E_NOTIMPL : E_POINTER; }
  HRESULT put_Type(LONG) override { return E_NOTIMPL; }
  HRESULT get_PointStyle(PointStyle* out) override { return Return(out, settings().point_style); }
  HRESULT put_PointStyle(PointStyle style) override;
  HRESULT get_LineColor(LONG* color) override { return Return(color, settings().line_color); }
  HRESULT put_LineColor(LONG color) override { return Assign(data_.Edit().line_color, color); }
  HRESULT get_FillColor(LONG* color) override { return Return(color, settings().fill_color); }
  HRESULT put_FillColor(LONG color) override { return Assign(data_.Edit().fill_color, color); }
  HRESULT get_Size(LONG* size) override { return Return(size, settings().size); }
  HRESULT put_Size(LONG size) override { return Assign(data_.Edit().size, size); }
  HRESULT get_LineStyle(LineStyle* style) override { return Return(style, settings().line_style); }
  HRESULT put_LineStyle(LineStyle style) override;
  HRESULT get_FillStyle(FillStyle* style) override { return Return(style, settings().fill_style); }
  HRESULT put_FillStyle(FillStyle style) override;
  HRESULT GetDrawer(IUnknown** drawer, LONG type) override;
  HRESULT get_Bitmap(BSTR* path) override;
  HRESULT put_Bitmap(BSTR path) override;
  HRESULT get_TransparentColor(LONG* color) override;
  HRESULT put_TransparentColor(LONG color) override;
  HRESULT get_InnerColor(LONG* color) override { return Return(color, settings().inner_color); }
  HRESULT put_InnerColor(LONG color) override { return Assign(data_.Edit().inner_color, color); }

 private:
  HRESULT FindInterface(const IID& iid, void** object) override;

  CSymbolData data_;
};

/// A symbol of the default style but for its size.
ComPtr<CSymbol> MakeSymbolOfSize(LONG size);

/// `CSymbol::Drawer` for a caller's symbol; null too for an object that is not one of our symbols.
ComPtr<CDrawer> DrawerOf(ISymbol* symbol, LONG type);

}  // namespace orvane
