/*
 * Declares the ordered list of a layer's features, its member table and its class record. Because
 * the first match decides, the order is part of the result: where one feature takes all roads and
 * another only motorways, the motorways must come first or they never get their own style.
 */
#pragma once

#include "typelib/feature.h"

namespace orvane {

/// A layer's classes of records. A record is drawn in the style of the first that it matches.
struct IFeatureRenderer : IDispatch {
  static constexpr std::u16string_view kName = u"IFeatureRenderer";
  static constexpr IID kIid = Guid("{48D2FC20-97D2-11D4-A1D1-9D17961EF240}");

  virtual HRESULT get_Feature(LONG index, IFeature** feature) = 0;
  virtual HRESULT get_Field(BSTR* field) = 0;
  virtual HRESULT put_Field(BSTR field) = 0;
  virtual HRESULT get_Count(LONG* count) = 0;
  // Nothing is passed in: the caller receives a feature and sets its value, expression and style
  // through IFeature.
  virtual HRESULT Add(IFeature** feature) = 0;
  virtual HRESULT Remove(LONG index) = 0;
  virtual HRESULT Clear() = 0;
  // Both arguments are plain numbers, so the compiler cannot notice when they are swapped.
  virtual HRESULT SetProp(LONG property, LONG value) = 0;
};

// The 0 given to Feature equals DISPID_VALUE, which makes it the default member: renderer(1) means
// renderer.Feature(1).
template <>
inline constexpr auto kMembers<IFeatureRenderer> = std::array{
    Property<&IFeatureRenderer::get_Feature>(0, u"Feature"),
    Property<&IFeatureRenderer::get_Field, &IFeatureRenderer::put_Field>(1, u"Field"),
    Property<&IFeatureRenderer::get_Count>(2, u"Count"),
    Method<&IFeatureRenderer::Add>(3, u"Add"),
    Method<&IFeatureRenderer::Remove>(4, u"Remove"),
    Method<&IFeatureRenderer::Clear>(5, u"Clear"),
    Method<&IFeatureRenderer::SetProp>(6, u"SetProp"),
};

inline constexpr CLSID CLSID_FeatureRenderer = Guid("{48D2FC21-97D2-11D4-A1D1-9D17961EF240}");
inline constexpr ClassInfo kFeatureRendererClass{"FeatureRenderer", "FeatureRenderer Class",
                                                 CLSID_FeatureRenderer,
                                                 &type_info_of<IFeatureRenderer>};

}  // namespace orvane
