/*
 * Declares the interface of a text style, its member table and its class record. It holds the look
 * of the text, from the font's name to its outline and alignment, and can also measure a string.
 * ICallout and IFeature hand out objects of this interface, so a change to it reaches them too.
 */
#pragma once

#include "typelib/enumerations.h"

namespace orvane {

/// The style in which text is drawn.
struct ICFont : IDispatch {
  static constexpr std::u16string_view kName = u"ICFont";
  static constexpr IID kIid = Guid("{5C2EA2B5-4F5D-11D4-A1CF-C1BD8A54860E}");

  virtual HRESULT get_Name(BSTR* name) = 0;
  virtual HRESULT put_Name(BSTR name) = 0;
  // VARIANT_TRUE is -1, not 1, so a flag is to be compared with VARIANT_FALSE; a test for 1 would
  // fail on a flag that is set.
  virtual HRESULT get_Bold(VARIANT_BOOL* bold) = 0;
  virtual HRESULT put_Bold(VARIANT_BOOL bold) = 0;
  virtual HRESULT get_Italic(VARIANT_BOOL* italic) = 0;
  virtual HRESULT put_Italic(VARIANT_BOOL italic) = 0;
  virtual HRESULT get_StrikeThrough(VARIANT_BOOL* strike_through) = 0;
  virtual HRESULT put_StrikeThrough(VARIANT_BOOL strike_through) = 0;
  virtual HRESULT get_Underline(VARIANT_BOOL* underline) = 0;
  virtual HRESULT put_Underline(VARIANT_BOOL underline) = 0;
  virtual HRESULT get_Outline(VARIANT_BOOL* outline) = 0;
  virtual HRESULT put_Outline(VARIANT_BOOL outline) = 0;
  virtual HRESULT get_Size(LONG* size) = 0;
  virtual HRESULT put_Size(LONG size) = 0;
  virtual HRESULT get_Color(LONG* color) = 0;
  virtual HRESULT put_Color(LONG color) = 0;
  // The outline has a color of its own besides the text's, and Outline is a separate flag, so
  // either can be set without the other.
  virtual HRESULT get_OutlineColor(LONG* color) = 0;
  virtual HRESULT put_OutlineColor(LONG color) = 0;
  virtual HRESULT get_Charset(LONG* charset) = 0;
  virtual HRESULT put_Charset(LONG charset) = 0;
  // The result is untyped: the caller queries it for the interface that it needs and releases it
  // afterwards.
  virtual HRESULT GetTrueFont(IUnknown** font) = 0;
  // Width and height come from separate calls, so measuring a text fully takes both, with no
  // change to the font in between.
  virtual HRESULT GetStringWidth(BSTR text, LONG* width) = 0;
  virtual HRESULT GetStringHeight(BSTR text, LONG* height) = 0;
  // These two properties stand after the methods, and their numbers, 14 and 15, follow that order.
  // Moving them up to the other properties would shift the slots of the three methods above.
  virtual HRESULT get_Antialias(VARIANT_BOOL* antialias) = 0;
  virtual HRESULT put_Antialias(VARIANT_BOOL antialias) = 0;
  virtual HRESULT get_Alignment(TextAlign* alignment) = 0;
  virtual HRESULT put_Alignment(TextAlign alignment) = 0;
};

// Twelve properties with two accessors each and three methods make up the 27 virtual functions. An
// accessor left out here could still be called through the vtable, but a script would not find it.
template <>
inline constexpr auto kMembers<ICFont> = std::array{
    Property<&ICFont::get_Name, &ICFont::put_Name>(1, u"Name"),
    Property<&ICFont::get_Bold, &ICFont::put_Bold>(2, u"Bold"),
    Property<&ICFont::get_Italic, &ICFont::put_Italic>(3, u"Italic"),
    Property<&ICFont::get_StrikeThrough, &ICFont::put_StrikeThrough>(4, u"StrikeThrough"),
    Property<&ICFont::get_Underline, &ICFont::put_Underline>(5, u"Underline"),
    Property<&ICFont::get_Outline, &ICFont::put_Outline>(6, u"Outline"),
    Property<&ICFont::get_Size, &ICFont::put_Size>(7, u"Size"),
    Property<&ICFont::get_Color, &ICFont::put_Color>(8, u"Color"),
    Property<&ICFont::get_OutlineColor, &ICFont::put_OutlineColor>(9, u"OutlineColor"),
    Property<&ICFont::get_Charset, &ICFont::put_Charset>(10, u"Charset"),
    Method<&ICFont::GetTrueFont>(11, u"GetTrueFont"),
    Method<&ICFont::GetStringWidth>(12, u"GetStringWidth"),
    Method<&ICFont::GetStringHeight>(13, u"GetStringHeight"),
    Property<&ICFont::get_Antialias, &ICFont::put_Antialias>(14, u"Antialias"),
    Property<&ICFont::get_Alignment, &ICFont::put_Alignment>(15, u"Alignment"),
};

// The class is called Font while its interface is ICFont, so a search for one name can miss the
// other.
inline constexpr CLSID CLSID_Font = Guid("{5C2EA2B6-4F5D-11D4-A1CF-C1BD8A54860E}");
inline constexpr ClassInfo kFontClass{"Font", "Font Object", CLSID_Font, &type_info_of<ICFont>};

}  // namespace orvane
