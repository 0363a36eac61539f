/*
 * Declares the object through which scripts and the map reach one layer. Settings that belong to
 * the data, such as visibility and labelling, pass through the Read and Write helpers, while the
 * name, symbols, opacity, scale bounds and tag are kept here. The layer is also the style source
 * for its own drawing, combining the renderer's choice for a record with the defaults it holds.
 * Searches begin with CheckSearch, and those with a shape or an expression end in the shared
 * Search.
 */
#pragma once

#include <string>
#include <unordered_set>

#include "map/layers/layer_data.h"
#include "map/layers/map_site.h"
#include "map/layers/record_style_source.h"
#include "map/renderer/feature_renderer.h"
#include "typelib/layer.h"

namespace orvane {

// A default-made layer has no data, renderer or symbols. A new property that touches them should
// go through Read, Write or ReturnPart, which turn that state into E_FAIL.
class CLayer final : public CServerObject<kLayerClass, ICLayer, CRecordStyleSource> {
 public:
  /// As a script creates it: without data. The members that need some answer `E_FAIL`.
  CLayer() = default;

  /// As a map creates it.
  CLayer(ComPtr<CMapSite> site, ComPtr<CLayerData> data, std::string name);

  // These are for a map, whose layers have data.
  CLayerData& data() const { return *data_; }
  const std::string& name() const { return name_; }
  double opacity() const { return opacity_; }
  bool draws_labels_immediately() const { return labels_immediately_; }
  bool IsVisibleAtScale(double scale) const;
  CRecordStyleSource& QueryRecordStyle();
  void Close();

  CRecordStyle GetRecordStyle(CRecord* record) override;
  void ResetRendererCache() override;
  // When false, the painter asks for one style with a null record and uses it for the whole pass,
  // without reading attributes for the style.
  bool HasRendererFeatures() const override { return renderer_->HasFeatures(); }

  HRESULT get_LayerType(LayerType* type) override;
  HRESULT get_Name(BSTR* name) override;
  HRESULT put_Name(BSTR name) override;
  HRESULT get_Extent(IRectangle** extent) override;
  HRESULT get_Visible(VARIANT_BOOL* visible) override {
    return Read(visible, &CLayerData::GetVisible);
  }
  HRESULT put_Visible(VARIANT_BOOL visible) override {
    return Write(&CLayerData::SetVisible, visible);
  }
  HRESULT get_Symbol(ISymbol** symbol) override { return ReturnPart(symbol, style_.symbol); }
  HRESULT get_ShowLabels(VARIANT_BOOL* show) override {
    return Read(show, &CLayerData::GetShowLabels);
  }
  HRESULT put_ShowLabels(VARIANT_BOOL show) override {
    return Write(&CLayerData::SetShowLabels, show);
  }
  HRESULT get_LabelField(BSTR* field) override { return Read(field, &CLayerData::GetLabelField); }
  HRESULT put_LabelField(BSTR field) override { return Write(&CLayerData::SetLabelField, field); }
  HRESULT get_LabelFont(ICFont** font) override { return ReturnPart(font, style_.font); }
  HRESULT get_Renderer(IFeatureRenderer** out) override { return ReturnPart(out, renderer_); }
  // Scripts can reach the renderer made with the layer, but cannot put another in its place.
  HRESULT putref_Renderer(IFeatureRenderer*) override { return data_ ? E_NOTIMPL : E_FAIL; }
  HRESULT SearchShape(IDispatch* shape, SearchMethod method, BSTR expression,
                      IRecordset** records) override;
  HRESULT SearchByDistance(IPoint* center, double radius, BSTR expression,
                           IRecordset** records) override;
  HRESULT get_LabelStyle(LabelStyle* style) override {
    return Read(style, &CLayerData::GetLabelStyle);
  }
  HRESULT put_LabelStyle(LabelStyle style) override {
    return Write(&CLayerData::SetLabelStyle, style);
  }
  HRESULT get_Recordset(IRecordset** records) override;
  HRESULT get_UseDefaultSymbol(VARIANT_BOOL* use) override { return Return(use, use_default_); }
  HRESULT put_UseDefaultSymbol(VARIANT_BOOL use) override { return Assign(use_default_, use); }
  HRESULT SearchExpression(BSTR expression, IRecordset** records) override;
  HRESULT get_DrawLabelsImmediately(VARIANT_BOOL* on) override {
    return Return(on, labels_immediately_);
  }
  HRESULT put_DrawLabelsImmediately(VARIANT_BOOL on) override {
    return Assign(labels_immediately_, on);
  }
  HRESULT GetPixelValue(double x, double y, LONG* value) override;
  HRESULT get_DuplicateLabels(VARIANT_BOOL* on) override {
    return Read(on, &CLayerData::GetDuplicateLabels);
  }
  HRESULT put_DuplicateLabels(VARIANT_BOOL on) override {
    return Write(&CLayerData::SetDuplicateLabels, on);
  }
  HRESULT get_ShieldSymbol(ISymbol** symbol) override { return ReturnPart(symbol, style_.shield); }
  HRESULT get_Opacity(double* opacity) override { return Return(opacity, opacity_); }
  HRESULT put_Opacity(double opacity) override { return AssignInRange(opacity_, opacity, 0, 1); }
  HRESULT get_Tag(VARIANT* tag) override { return Return(tag, tag_); }
  // The VARIANT passed in stays the caller's, so the layer keeps a copy.
  HRESULT put_Tag(VARIANT tag) override { return Assign(tag_, Variant::CopyOf(tag)); }
  HRESULT AddRelate(BSTR from_field, VARIANT source, BSTR to_field, VARIANT_BOOL* result) override;
  HRESULT RemoveRelates() override;
  HRESULT get_LabelExpression(BSTR* text) override {
    return Read(text, &CLayerData::GetLabelExpression);
  }
  HRESULT put_LabelExpression(BSTR text) override {
    return Write(&CLayerData::SetLabelExpression, text);
  }
  HRESULT get_MaxScale(double* scale) override { return Return(scale, max_scale_); }
  // A value of 0 or less is ignored but still answered with S_OK: after 5000, setting 0 leaves
  // 5000 in force. The minimum behaves the same way.
  HRESULT put_MaxScale(double scale) override {
    return scale > 0 ? Assign(max_scale_, scale) : S_OK;
  }
  HRESULT get_MinScale(double* scale) override { return Return(scale, min_scale_); }
  HRESULT put_MinScale(double scale) override {
    return scale > 0 ? Assign(min_scale_, scale) : S_OK;
  }
  HRESULT SearchByDistanceEx(IPoint* center, double radius, SearchMethod method, BSTR expression,
                             VARIANT_BOOL sort, IRecordset** records) override;
  HRESULT get_CoordinateSystem(ICoordSystem** system) override;
  HRESULT putref_CoordinateSystem(ICoordSystem* system) override;

 private:
  // Negative, so that it cannot be confused with a bound from a script, as the setters take only
  // positive ones.
  static constexpr double kNoBound = -1;

  HRESULT FindInterface(const IID& iid, void** object) override;

  ComPtr<CDrawer> DrawerForPass(CSymbol& symbol, ShapeType type);

  // The bodies of the properties that the layer data keeps.
  template <class Out, class Value>
  HRESULT Read(Out* out, Value (CLayerData::*get)() const) const {
    // A null pointer is reported before missing data, so E_POINTER wins when both apply.
    if (!out) return E_POINTER;
    return data_ ? Return(out, (*data_.*get)()) : E_FAIL;
  }
  // The value's type is deduced from the setter alone. Without type_identity_t, passing a
  // VARIANT_BOOL to a setter that takes bool would give two conflicting deductions; with it the
  // value converts, and VARIANT_TRUE, which is -1, becomes true.
  template <class Value>
  HRESULT Write(void (CLayerData::*set)(Value), std::type_identity_t<Value> value) {
    return data_ ? Guard(S_OK, [&] { (*data_.*set)(value); }) : E_FAIL;
  }
  // Text needs its own pair of overloads, because the data speaks in std::string and scripts in
  // BSTR.
  HRESULT Read(BSTR* out, std::string_view (CLayerData::*get)() const) const;
  HRESULT Write(void (CLayerData::*set)(std::string), BSTR text);

  /// Hands out one of the objects that come with the data.
  HRESULT ReturnPart(auto** out, const auto& part) const {
    // E_FAIL is given only for a missing part with a valid pointer; a null pointer goes on to
    // Return.
    return out && !part ? E_FAIL : Return(out, part);
  }

  /// `S_OK` when the layer can be searched, and a search has its pointers and a known method.
  HRESULT CheckSearch(bool has_arguments, SearchMethod method, IRecordset** records) const;
  // A null shape searches by expression alone, and an empty expression sets no filter. With
  // nearest_to the records are sorted by their distance from that point.
  HRESULT Search(const CSearchShape* shape, SearchMethod method, BSTR expression,
                 IRecordset** records, std::optional<DPoint> nearest_to = {}) const;

  // Needed to zoom to the full extent once the coordinate system has changed.
  ComPtr<CMapSite> site_;
  ComPtr<CLayerData> data_;
  std::string name_;
  FeatureStyle style_;  ///< The label style is the data's.
  ComPtr<CFeatureRenderer> renderer_;
  // Holds bare addresses and keeps no symbol alive. It must be emptied between passes, or a symbol
  // that failed once would never be tried again.
  std::unordered_set<const CSymbol*> failed_symbols_;  ///< For the length of a pass.
  // Either a wrapper made on request or the object that a script has set; null until one of these
  // happens.
  ComPtr<ICoordSystem> coord_system_;
  Variant tag_;
  // When off, records for which the renderer chooses no symbol are neither drawn nor labelled.
  bool use_default_ = true;
  VARIANT_BOOL labels_immediately_ = VARIANT_FALSE;
  double opacity_ = 1;
  // Compared with the scale directly, so a layer shows from min_scale_ up to max_scale_.
  double min_scale_ = kNoBound;
  double max_scale_ = kNoBound;
};

}  // namespace orvane
