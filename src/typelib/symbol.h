/*
 * Describes a drawing style as a COM automation interface. Ten properties can be read and written,
 * and GetDrawer hands out a separate object that is known here only as IUnknown. The struct fixes
 * the binary layout, kMembers<ISymbol> the numbers and names for late-bound calls, and
 * kSymbolClass links them to the class that clients create.
 */
#pragma once

#include "typelib/enumerations.h"

namespace orvane {

/// The style in which points, lines or areas are drawn.
struct ISymbol : IDispatch {
  static constexpr std::u16string_view kName = u"ISymbol";
  static constexpr IID kIid = Guid("{5C2EA2B7-4F5D-11D4-A1CF-C1BD8A54860E}");

  // A plain LONG, unlike the point, line and fill styles, so the type library offers clients no
  // list of named values for it.
  virtual HRESULT get_Type(LONG* type) = 0;
  virtual HRESULT put_Type(LONG type) = 0;
  virtual HRESULT get_PointStyle(PointStyle* style) = 0;
  virtual HRESULT put_PointStyle(PointStyle style) = 0;
  virtual HRESULT get_LineColor(LONG* color) = 0;
  virtual HRESULT put_LineColor(LONG color) = 0;
  virtual HRESULT get_FillColor(LONG* color) = 0;
  virtual HRESULT put_FillColor(LONG color) = 0;
  virtual HRESULT get_Size(LONG* size) = 0;
  virtual HRESULT put_Size(LONG size) = 0;
  virtual HRESULT get_LineStyle(LineStyle* style) = 0;
  virtual HRESULT put_LineStyle(LineStyle style) = 0;
  virtual HRESULT get_FillStyle(FillStyle* style) = 0;
  virtual HRESULT put_FillStyle(FillStyle style) = 0;
  // The out pointer comes first here and the input second, against the order of the usual COM
  // method. The caller has to query the returned object for the interface it needs, and release
  // it.
  virtual HRESULT GetDrawer(IUnknown** drawer, LONG type) = 0;
  // The caller frees the returned string with SysFreeString, as for any BSTR that COM hands out.
  virtual HRESULT get_Bitmap(BSTR* path) = 0;
  virtual HRESULT put_Bitmap(BSTR path) = 0;
  virtual HRESULT get_TransparentColor(LONG* color) = 0;
  virtual HRESULT put_TransparentColor(LONG color) = 0;
  virtual HRESULT get_InnerColor(LONG* color) = 0;
  virtual HRESULT put_InnerColor(LONG color) = 0;
};

template <>
inline constexpr auto kMembers<ISymbol> = std::array{
    Property<&ISymbol::get_Type, &ISymbol::put_Type>(1, u"Type"),
    Property<&ISymbol::get_PointStyle, &ISymbol::put_PointStyle>(2, u"PointStyle"),
    Property<&ISymbol::get_LineColor, &ISymbol::put_LineColor>(3, u"LineColor"),
    Property<&ISymbol::get_FillColor, &ISymbol::put_FillColor>(4, u"FillColor"),
    Property<&ISymbol::get_Size, &ISymbol::put_Size>(5, u"Size"),
    Property<&ISymbol::get_LineStyle, &ISymbol::put_LineStyle>(6, u"LineStyle"),
    Property<&ISymbol::get_FillStyle, &ISymbol::put_FillStyle>(7, u"FillStyle"),
    Method<&ISymbol::GetDrawer>(8, u"GetDrawer"),
    Property<&ISymbol::get_Bitmap, &ISymbol::put_Bitmap>(9, u"Bitmap"),
    Property<&ISymbol::get_TransparentColor, &ISymbol::put_TransparentColor>(10,
                                                                             u"TransparentColor"),
    Property<&ISymbol::get_InnerColor, &ISymbol::put_InnerColor>(11, u"InnerColor"),
};

// Differs from ISymbol::kIid in a single digit, 5C2EA2B8 against 5C2EA2B7, so the two are easily
// mistaken when copied.
inline constexpr CLSID CLSID_Symbol = Guid("{5C2EA2B8-4F5D-11D4-A1CF-C1BD8A54860E}");
inline constexpr ClassInfo kSymbolClass{"Symbol", "Symbol Object", CLSID_Symbol,
                                        &type_info_of<ISymbol>};

}  // namespace orvane
