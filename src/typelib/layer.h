#pragma once

#include "typelib/coord_system.h"
#include "typelib/feature_renderer.h"
#include "typelib/recordset.h"

namespace orvane {

/// One source of data on a map, with its style, its labels and its searches.
struct ICLayer : IDispatch {
  static constexpr std::u16string_view kName = u"ICLayer";
  static constexpr IID kIid = Guid("{5C2EA2B3-4F5D-11D4-A1CF-C1BD8A54860E}");

  virtual HRESULT get_LayerType(LayerType* type) = 0;
  virtual HRESULT get_Name(BSTR* name) = 0;
  virtual HRESULT put_Name(BSTR name) = 0;
  virtual HRESULT get_Extent(IRectangle** extent) = 0;
  virtual HRESULT get_Visible(VARIANT_BOOL* visible) = 0;
  virtual HRESULT put_Visible(VARIANT_BOOL visible) = 0;
  virtual HRESULT get_Symbol(ISymbol** symbol) = 0;
  virtual HRESULT get_ShowLabels(VARIANT_BOOL* show) = 0;
  virtual HRESULT put_ShowLabels(VARIANT_BOOL show) = 0;
  virtual HRESULT get_LabelField(BSTR* field) = 0;
  virtual HRESULT put_LabelField(BSTR field) = 0;
  virtual HRESULT get_LabelFont(ICFont** font) = 0;
  virtual HRESULT get_Renderer(IFeatureRenderer** renderer) = 0;
  virtual HRESULT putref_Renderer(IFeatureRenderer* renderer) = 0;
  virtual HRESULT SearchShape(IDispatch* shape, SearchMethod method, BSTR expression,
                              IRecordset** records) = 0;
  virtual HRESULT SearchByDistance(IPoint* center, double radius, BSTR expression,
                                   IRecordset** records) = 0;
  virtual HRESULT get_LabelStyle(LabelStyle* style) = 0;
  virtual HRESULT put_LabelStyle(LabelStyle style) = 0;
  virtual HRESULT get_Recordset(IRecordset** records) = 0;
  virtual HRESULT get_UseDefaultSymbol(VARIANT_BOOL* use) = 0;
  virtual HRESULT put_UseDefaultSymbol(VARIANT_BOOL use) = 0;
  virtual HRESULT SearchExpression(BSTR expression, IRecordset** records) = 0;
  virtual HRESULT get_DrawLabelsImmediately(VARIANT_BOOL* immediately) = 0;
  virtual HRESULT put_DrawLabelsImmediately(VARIANT_BOOL immediately) = 0;
  virtual HRESULT GetPixelValue(double x, double y, LONG* value) = 0;
  virtual HRESULT get_DuplicateLabels(VARIANT_BOOL* allow) = 0;
  virtual HRESULT put_DuplicateLabels(VARIANT_BOOL allow) = 0;
  virtual HRESULT get_ShieldSymbol(ISymbol** symbol) = 0;
  virtual HRESULT get_Opacity(double* opacity) = 0;
  virtual HRESULT put_Opacity(double opacity) = 0;
  virtual HRESULT get_Tag(VARIANT* tag) = 0;
  virtual HRESULT put_Tag(VARIANT tag) = 0;
  virtual HRESULT AddRelate(BSTR from_field, VARIANT source, BSTR to_field,
                            VARIANT_BOOL* result) = 0;
  virtual HRESULT RemoveRelates() = 0;
  virtual HRESULT get_LabelExpression(BSTR* expression) = 0;
  virtual HRESULT put_LabelExpression(BSTR expression) = 0;
  virtual HRESULT get_MaxScale(double* scale) = 0;
  virtual HRESULT put_MaxScale(double scale) = 0;
  virtual HRESULT get_MinScale(double* scale) = 0;
  virtual HRESULT put_MinScale(double scale) = 0;
  virtual HRESULT SearchByDistanceEx(IPoint* center, double radius, SearchMethod method,
                                     BSTR expression, VARIANT_BOOL sort, IRecordset** records) = 0;
  virtual HRESULT get_CoordinateSystem(ICoordSystem** system) = 0;
  virtual HRESULT putref_CoordinateSystem(ICoordSystem* system) = 0;
};

template <>
inline constexpr auto kMembers<ICLayer> = std::array{
    Property<&ICLayer::get_LayerType>(1, u"LayerType"),
    Property<&ICLayer::get_Name, &ICLayer::put_Name>(2, u"Name"),
    Property<&ICLayer::get_Extent>(3, u"Extent"),
    Property<&ICLayer::get_Visible, &ICLayer::put_Visible>(4, u"Visible"),
    Property<&ICLayer::get_Symbol>(5, u"Symbol"),
    Property<&ICLayer::get_ShowLabels, &ICLayer::put_ShowLabels>(6, u"ShowLabels"),
    Property<&ICLayer::get_LabelField, &ICLayer::put_LabelField>(7, u"LabelField"),
    Property<&ICLayer::get_LabelFont>(8, u"LabelFont"),
    RefProperty<&ICLayer::get_Renderer, &ICLayer::putref_Renderer>(9, u"Renderer"),
    Method<&ICLayer::SearchShape>(10, u"SearchShape").Defaults(kOptional),
    Method<&ICLayer::SearchByDistance>(11, u"SearchByDistance").Defaults(kOptional),
    Property<&ICLayer::get_LabelStyle, &ICLayer::put_LabelStyle>(12, u"LabelStyle"),
    Property<&ICLayer::get_Recordset>(13, u"Recordset"),
    Property<&ICLayer::get_UseDefaultSymbol, &ICLayer::put_UseDefaultSymbol>(14,
                                                                             u"UseDefaultSymbol"),
    Method<&ICLayer::SearchExpression>(15, u"SearchExpression"),
    Property<&ICLayer::get_DrawLabelsImmediately, &ICLayer::put_DrawLabelsImmediately>(
        16, u"DrawLabelsImmediately"),
    Method<&ICLayer::GetPixelValue>(17, u"GetPixelValue"),
    Property<&ICLayer::get_DuplicateLabels, &ICLayer::put_DuplicateLabels>(18, u"DuplicateLabels"),
    Property<&ICLayer::get_ShieldSymbol>(19, u"ShieldSymbol"),
    Property<&ICLayer::get_Opacity, &ICLayer::put_Opacity>(20, u"Opacity"),
    Property<&ICLayer::get_Tag, &ICLayer::put_Tag>(21, u"Tag"),
    Method<&ICLayer::AddRelate>(22, u"AddRelate"),
    Method<&ICLayer::RemoveRelates>(23, u"RemoveRelates"),
    Property<&ICLayer::get_LabelExpression, &ICLayer::put_LabelExpression>(24, u"LabelExpression"),
    Property<&ICLayer::get_MaxScale, &ICLayer::put_MaxScale>(25, u"MaxScale"),
    Property<&ICLayer::get_MinScale, &ICLayer::put_MinScale>(26, u"MinScale"),
    Method<&ICLayer::SearchByDistanceEx>(27, u"SearchByDistanceEx")
        .Defaults(kOptional, VARIANT_FALSE),
    RefProperty<&ICLayer::get_CoordinateSystem, &ICLayer::putref_CoordinateSystem>(
        28, u"CoordinateSystem"),
};

inline constexpr CLSID CLSID_Layer = Guid("{5C2EA2B4-4F5D-11D4-A1CF-C1BD8A54860E}");
inline constexpr ClassInfo kLayerClass{"Layer", "Layer Object", CLSID_Layer,
                                       &type_info_of<ICLayer>};

}  // namespace orvane
