/*
 * Declares the interface of one class of records, its member table and its class record. Value and
 * Expression say which records belong to it; the symbols, the label font and the label style say
 * how they look.
 */
#pragma once

#include "typelib/enumerations.h"
#include "typelib/font.h"
#include "typelib/symbol.h"

namespace orvane {

/// A class of records, chosen by a value or by an expression, and their style.
struct IFeature : IDispatch {
  static constexpr std::u16string_view kName = u"IFeature";
  static constexpr IID kIid = Guid("{48D2FC22-97D2-11D4-A1D1-9D17961EF240}");

  // A VARIANT lets the value be a number or a text alike; the caller clears the one it receives
  // with VariantClear.
  virtual HRESULT get_Value(VARIANT* value) = 0;
  virtual HRESULT put_Value(VARIANT value) = 0;
  // There is no setter for this, LabelFont or ShieldSymbol: a caller fetches the object and
  // changes its properties, but cannot put another in its place.
  virtual HRESULT get_Symbol(ISymbol** symbol) = 0;
  virtual HRESULT get_Expression(BSTR* expression) = 0;
  virtual HRESULT put_Expression(BSTR expression) = 0;
  virtual HRESULT get_LabelFont(ICFont** font) = 0;
  virtual HRESULT get_ShieldSymbol(ISymbol** symbol) = 0;
  virtual HRESULT get_LabelStyle(LabelStyle* style) = 0;
  virtual HRESULT put_LabelStyle(LabelStyle style) = 0;
  virtual HRESULT get_Tag(VARIANT* tag) = 0;
  virtual HRESULT put_Tag(VARIANT tag) = 0;
};

// Seven members cover eleven accessors, as the three style objects have getters only.
template <>
inline constexpr auto kMembers<IFeature> = std::array{
    Property<&IFeature::get_Value, &IFeature::put_Value>(1, u"Value"),
    Property<&IFeature::get_Symbol>(2, u"Symbol"),
    Property<&IFeature::get_Expression, &IFeature::put_Expression>(3, u"Expression"),
    Property<&IFeature::get_LabelFont>(4, u"LabelFont"),
    Property<&IFeature::get_ShieldSymbol>(5, u"ShieldSymbol"),
    Property<&IFeature::get_LabelStyle, &IFeature::put_LabelStyle>(6, u"LabelStyle"),
    Property<&IFeature::get_Tag, &IFeature::put_Tag>(7, u"Tag"),
};

// Only the last digit of the first group sets it apart from the interface's identifier, 48D2FC23
// against 48D2FC22.
inline constexpr CLSID CLSID_Feature = Guid("{48D2FC23-97D2-11D4-A1D1-9D17961EF240}");
inline constexpr ClassInfo kFeatureClass{"Feature", "Feature Class", CLSID_Feature,
                                         &type_info_of<IFeature>};

}  // namespace orvane
