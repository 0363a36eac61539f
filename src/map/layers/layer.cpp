/*
 * Turns script calls into work on the layer's data, and supplies record styles while the layer
 * draws. QueryRecordStyle fits the renderer to the current fields; GetRecordStyle then answers for
 * one record, or for the whole layer when given null. DrawerForPass remembers symbols that failed
 * until ResetRendererCache. Relates and Close release the renderer's expressions before they touch
 * the data.
 */
#include "map/layers/layer.h"

#include "coordsys/coord_system.h"
#include "data/ado/ado_source.h"
#include "geometry/rectangle.h"
#include "server/conversions.h"
#include "server/exceptions.h"

namespace orvane {
namespace {

constexpr LONG kPointSymbolSize = 6;

ComPtr<CSymbol> DefaultSymbol(ShapeType type) {
  if (!IsValidShapeType(type)) return MakeRef<CSymbol>();
  return MakeSymbolOfSize(IsPointType(type) ? kPointSymbolSize : 1);
}

/// Database rows know no extent of their own, so they are all read for it.
DRect ExtentOf(const CLayerData& data) {
  CDataSourceBase* source = data.GetDataSource();
  // Other sources are asked directly, which spares a walk over all their records.
  if (!source || source->GetSourceKind() != SourceKind::kAdoRecordset) return data.GetExtent();
  DRect extent;
  const ComPtr<CRecordCursor> cursor = Require(source->SearchAll());
  for (bool more = cursor->MoveFirst(); more; more = cursor->MoveNext()) {
    extent.Union(cursor->GetRecordExtent().value_or(DRect{}));
  }
  return extent;
}

}  // namespace

CLayer::CLayer(ComPtr<CMapSite> site, ComPtr<CLayerData> data, std::string name)
    : site_(std::move(site)),
      data_(std::move(data)),
      name_(std::move(name)),
      style_{DefaultSymbol(data_->GetShapeType()), MakeRef<CFont>(), MakeRef<CSymbol>()},
      renderer_(MakeRef<CFeatureRenderer>(data_->GetShapeType())) {}

bool CLayer::IsVisibleAtScale(double scale) const {
  // Both bounds are inclusive: with 100 and 500 set, 100 and 500 are visible while 99 and 501 are
  // not. An unset bound is -1, which no positive scale falls below, and the maximum is tested only
  // when positive. A scale of 0 or less hides nothing.
  const bool out_of_range =
      scale > 0 && (scale < min_scale_ || (max_scale_ > 0 && scale > max_scale_));
  return data_->GetVisible() && !out_of_range;
}

// Has to run before styles are asked for, since the renderer is matched to the source's fields
// here. A layer without a data source skips this step.
CRecordStyleSource& CLayer::QueryRecordStyle() {
  if (const CDataSourceBase* source = data_->GetDataSource()) {
    renderer_->PrepareForLayer(source->GetFieldInfo());
  }
  return *this;
}

// Each part of the style falls back on its own: a feature that sets only a font still gets the
// layer's symbol and label style. A null record, used when the style does not vary, gets the
// defaults throughout.
CRecordStyle CLayer::GetRecordStyle(CRecord* record) {
  const CFeature* feature = record ? renderer_->FindFeatureForRecord(*record) : nullptr;
  const FeatureStyle no_choices;
  const FeatureStyle& chosen = feature ? feature->style() : no_choices;

  CRecordStyle style{
      .font = (chosen.font ? chosen.font : style_.font)->data(),
      .label_style = chosen.label_style ? chosen.label_style : data_->GetLabelStyle()};
  // Without a symbol from the renderer and with the default switched off, the drawer stays null.
  // The painter then skips the record, its label included.
  if (chosen.symbol || use_default_) {
    style.drawer =
        DrawerForPass(chosen.symbol ? *chosen.symbol : *style_.symbol, data_->GetShapeType());
  }
  if (IsShieldStyle(style.label_style)) {
    // A shield is drawn as a point symbol, whatever shapes the layer holds.
    style.shield = DrawerForPass(chosen.shield ? *chosen.shield : *style_.shield, mcPointShape);
  }
  return style;
}

/// A bitmap that cannot be loaded is tried once in a pass, not for every record.
ComPtr<CDrawer> CLayer::DrawerForPass(CSymbol& symbol, ShapeType type) {
  if (failed_symbols_.contains(&symbol)) return nullptr;
  ComPtr<CDrawer> drawer = symbol.Drawer(type);
  if (!drawer) failed_symbols_.insert(&symbol);
  return drawer;
}

void CLayer::ResetRendererCache() {
  renderer_->ResetCache();
  failed_symbols_.clear();
}

void CLayer::Close() {
  renderer_->ReleaseExpressions();
  data_->Close();
}

HRESULT CLayer::FindInterface(const IID& iid, void** object) {
  if (iid != IID_ILayerData && iid != IID_IRecordStyle) {
    return CServerObject::FindInterface(iid, object);
  }
  // The data and the style source are handed out by identity, not as COM interfaces of the layer.
  // Asking for the style also prepares the renderer, so a caller that comes this way need not do
  // it.
  if (!data_) return E_FAIL;
  if (iid == IID_ILayerData) return HandOut(data_.get(), object);
  return Guard(E_OUTOFMEMORY, [&] { return HandOut(&QueryRecordStyle(), object); });
}

HRESULT CLayer::Read(BSTR* out, std::string_view (CLayerData::*get)() const) const {
  if (!out) return E_POINTER;
  return data_ ? CopyStringToBSTR(out, (*data_.*get)()) : E_FAIL;
}

HRESULT CLayer::Write(void (CLayerData::*set)(std::string), BSTR text) {
  return data_ ? Guard(S_OK, [&] { (*data_.*set)(BSTRToCString(text)); }) : E_FAIL;
}

HRESULT CLayer::get_LayerType(LayerType* type) {
  if (!data_) return E_FAIL;
  const ShapeType shapes = data_->GetShapeType();
  if (shapes == kImageShape) return Return(type, mcImageLayer);
  // The three kinds other than images map by value: point and multipoint both become the point
  // layer, while line and polygon shape values are used as the layer type unchanged.
  return IsPointType(shapes) ? Return(type, mcPointLayer) : Return(type, shapes);
}

HRESULT CLayer::get_Name(BSTR* name) { return data_ ? CopyStringToBSTR(name, name_) : E_FAIL; }
HRESULT CLayer::put_Name(BSTR name) { return data_ ? AssignBSTRToCString(name_, name) : E_FAIL; }

HRESULT CLayer::get_Extent(IRectangle** extent) {
  if (!data_) return E_FAIL;
  return ReturnMade(extent, [&] { return MakeRef<CRectangle>(ExtentOf(*data_)); });
}

HRESULT CLayer::GetPixelValue(double x, double y, LONG* value) {
  if (!value) return E_POINTER;
  return data_ ? Guard(S_OK, [&] { *value = data_->GetPixelValue({x, y}); }) : E_FAIL;
}

// A compiled expression knows fields by their numbers, so it does not outlast a change of relates.
HRESULT CLayer::AddRelate(BSTR from_field, VARIANT source, BSTR to_field, VARIANT_BOOL* result) {
  if (!data_) return E_FAIL;
  renderer_->ReleaseExpressions();
  return ReturnSuccess(result, [&] {
    const ComPtr<CAdoSource> related = CreateAdoRelateSource(*VariantToDispatch(source));
    return related &&
           data_->AddRelate(BSTRToCString(from_field), BSTRToCString(to_field), *related);
  });
}

HRESULT CLayer::RemoveRelates() {
  if (!data_) return E_FAIL;
  renderer_->ReleaseExpressions();
  data_->RemoveRelates();
  return S_OK;
}

HRESULT CLayer::get_CoordinateSystem(ICoordSystem** system) {
  if (system && !data_) return E_FAIL;
  return ReturnMade(system, [&] {
    // The wrapper is made at the first request and kept, so later requests get the same object. A
    // layer without a system gives null.
    if (!coord_system_ && data_->GetCoordSystem()) {
      coord_system_ = MakeRef<CCoordSystem>(data_->GetCoordSystem());
    }
    return coord_system_;
  });
}

HRESULT CLayer::putref_CoordinateSystem(ICoordSystem* system) {
  if (!data_) return E_FAIL;
  CCoordSystemData* definition = CoordSystemFromInterface(system);
  // An object that yields no definition is ignored with S_OK, and the present system stays.
  if (!definition) return S_OK;
  // The caller's own object is kept, so that the getter gives back the one that was set. The view
  // is zoomed out last, when the data already has the new system.
  coord_system_ = system;
  data_->SetCoordSystem(definition);
  return Guard(S_OK, [&] { site_->ZoomFull(); });
}

}  // namespace orvane
