#pragma once

#include "typelib/font.h"
#include "typelib/symbol.h"

namespace orvane {

/// A picture that lists symbols with their captions, one to a row.
struct ILegend : IDispatch {
  static constexpr std::u16string_view kName = u"ILegend";
  static constexpr IID kIid = Guid("{4616B379-979A-47E9-850B-B9BAAC8BF305}");

  virtual HRESULT get_Background(ISymbol** symbol) = 0;
  virtual HRESULT get_Font(ICFont** font) = 0;
  virtual HRESULT get_IconHeight(LONG* height) = 0;
  virtual HRESULT put_IconHeight(LONG height) = 0;
  virtual HRESULT get_IconWidth(LONG* width) = 0;
  virtual HRESULT put_IconWidth(LONG width) = 0;
  virtual HRESULT get_ItemCount(LONG* count) = 0;
  virtual HRESULT get_ItemSymbol(LONG index, ISymbol** symbol) = 0;
  virtual HRESULT putref_ItemSymbol(LONG index, ISymbol* symbol) = 0;
  virtual HRESULT get_ItemText(LONG index, BSTR* text) = 0;
  virtual HRESULT put_ItemText(LONG index, BSTR text) = 0;
  virtual HRESULT get_Height(LONG* height) = 0;
  virtual HRESULT put_Height(LONG height) = 0;
  virtual HRESULT get_Image(VARIANT* image) = 0;
  virtual HRESULT get_ImageFormat(ImageFormat* format) = 0;
  virtual HRESULT put_ImageFormat(ImageFormat format) = 0;
  virtual HRESULT get_Interlaced(VARIANT_BOOL* interlaced) = 0;
  virtual HRESULT put_Interlaced(VARIANT_BOOL interlaced) = 0;
  virtual HRESULT get_JPEGCompression(LONG* quality) = 0;
  virtual HRESULT put_JPEGCompression(LONG quality) = 0;
  virtual HRESULT get_Width(LONG* width) = 0;
  virtual HRESULT put_Width(LONG width) = 0;
  virtual HRESULT AddItem(LONG* index) = 0;
  virtual HRESULT CalculateSize() = 0;
  virtual HRESULT SaveImage(BSTR filename, VARIANT_BOOL* result) = 0;
  virtual HRESULT get_ItemType(LONG index, LayerType* type) = 0;
  virtual HRESULT put_ItemType(LONG index, LayerType type) = 0;
  virtual HRESULT InsertItem(LONG index) = 0;
};

template <>
inline constexpr auto kMembers<ILegend> = std::array{
    Property<&ILegend::get_Background>(1, u"Background"),
    Property<&ILegend::get_Font>(2, u"Font"),
    Property<&ILegend::get_IconHeight, &ILegend::put_IconHeight>(3, u"IconHeight"),
    Property<&ILegend::get_IconWidth, &ILegend::put_IconWidth>(4, u"IconWidth"),
    Property<&ILegend::get_ItemCount>(5, u"ItemCount"),
    RefProperty<&ILegend::get_ItemSymbol, &ILegend::putref_ItemSymbol>(6, u"ItemSymbol"),
    Property<&ILegend::get_ItemText, &ILegend::put_ItemText>(7, u"ItemText"),
    Property<&ILegend::get_Height, &ILegend::put_Height>(8, u"Height"),
    Property<&ILegend::get_Image>(9, u"Image"),
    Property<&ILegend::get_ImageFormat, &ILegend::put_ImageFormat>(10, u"ImageFormat"),
    Property<&ILegend::get_Interlaced, &ILegend::put_Interlaced>(11, u"Interlaced"),
    Property<&ILegend::get_JPEGCompression, &ILegend::put_JPEGCompression>(12, u"JPEGCompression"),
    Property<&ILegend::get_Width, &ILegend::put_Width>(13, u"Width"),
    Method<&ILegend::AddItem>(14, u"AddItem"),
    Method<&ILegend::CalculateSize>(15, u"CalculateSize"),
    Method<&ILegend::SaveImage>(16, u"SaveImage"),
    Property<&ILegend::get_ItemType, &ILegend::put_ItemType>(17, u"ItemType"),
    Method<&ILegend::InsertItem>(18, u"InsertItem"),
};

inline constexpr CLSID CLSID_Legend = Guid("{70945E7D-7BA6-4D6A-9A9E-2D95B0C6EDF9}");
inline constexpr ClassInfo kLegendClass{"Legend", "Legend Class", CLSID_Legend,
                                        &type_info_of<ILegend>};

}  // namespace orvane
