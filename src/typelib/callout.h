/*
 * Declares a balloon's scripting interface, the table of its members and the record of its class.
 * A compiled caller goes through the vtable, a script through the numbers and names in the table,
 * and both reach the same accessors. The order of the methods, the numbers and the identifiers are
 * therefore a contract with existing callers.
 */
#pragma once

#include "typelib/font.h"

namespace orvane {

/// A text balloon that points at a place on the map.
struct ICallout : IDispatch {
  static constexpr std::u16string_view kName = u"ICallout";
  static constexpr IID kIid = Guid("{0B42FA85-FF5C-11D4-A1D8-B632C99D5B52}");

  // The accessors take vtable slots in this order, after those of IDispatch. One inserted in the
  // middle would shift all that follow, and a compiled caller would reach the wrong method.
  virtual HRESULT get_X(double* x) = 0;
  virtual HRESULT put_X(double x) = 0;
  virtual HRESULT get_Y(double* y) = 0;
  virtual HRESULT put_Y(double y) = 0;
  // By COM's rules the caller owns a BSTR that it receives and frees it with SysFreeString; one
  // passed in stays the caller's.
  virtual HRESULT get_Text(BSTR* text) = 0;
  virtual HRESULT put_Text(BSTR text) = 0;
  virtual HRESULT get_BackColor(LONG* color) = 0;
  virtual HRESULT put_BackColor(LONG color) = 0;
  virtual HRESULT get_LineColor(LONG* color) = 0;
  virtual HRESULT put_LineColor(LONG color) = 0;
  // The caller receives a counted reference and has to release it.
  virtual HRESULT get_Font(ICFont** font) = 0;
  virtual HRESULT put_Font(ICFont* font) = 0;
  virtual HRESULT get_XIndent(LONG* indent) = 0;
  virtual HRESULT put_XIndent(LONG indent) = 0;
  virtual HRESULT get_YIndent(LONG* indent) = 0;
  virtual HRESULT put_YIndent(LONG indent) = 0;
  virtual HRESULT get_Coords(BSTR* coords) = 0;
  virtual HRESULT get_Tag(BSTR* tag) = 0;
  virtual HRESULT put_Tag(BSTR tag) = 0;
  virtual HRESULT get_TextAlignment(TextAlign* alignment) = 0;
  virtual HRESULT put_TextAlignment(TextAlign alignment) = 0;
};

// A getter and its setter share one number, so 21 accessors make 11 members. Coords has a getter
// alone, so it cannot be assigned.
template <>
inline constexpr auto kMembers<ICallout> = std::array{
    Property<&ICallout::get_X, &ICallout::put_X>(1, u"X"),
    Property<&ICallout::get_Y, &ICallout::put_Y>(2, u"Y"),
    Property<&ICallout::get_Text, &ICallout::put_Text>(3, u"Text"),
    Property<&ICallout::get_BackColor, &ICallout::put_BackColor>(4, u"BackColor"),
    Property<&ICallout::get_LineColor, &ICallout::put_LineColor>(5, u"LineColor"),
    Property<&ICallout::get_Font, &ICallout::put_Font>(6, u"Font"),
    Property<&ICallout::get_XIndent, &ICallout::put_XIndent>(7, u"XIndent"),
    Property<&ICallout::get_YIndent, &ICallout::put_YIndent>(8, u"YIndent"),
    Property<&ICallout::get_Coords>(9, u"Coords"),
    Property<&ICallout::get_Tag, &ICallout::put_Tag>(10, u"Tag"),
    Property<&ICallout::get_TextAlignment, &ICallout::put_TextAlignment>(11, u"TextAlignment"),
};

// It differs from the interface's identifier in one digit, 0B42FA95 against 0B42FA85, so the two
// are easily confused.
inline constexpr CLSID CLSID_Callout = Guid("{0B42FA95-FF5C-11D4-A1D8-B632C99D5B52}");
// Being inline, the record has one address in all translation units of the library;
// QueryImplementation relies on that when it compares records by address.
inline constexpr ClassInfo kCalloutClass{"Callout", "Callout Object", CLSID_Callout,
                                         &type_info_of<ICallout>};

}  // namespace orvane
