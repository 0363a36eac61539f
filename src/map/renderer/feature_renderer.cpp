/*
 * Picks the feature, and so the look, for each record of a layer. `PrepareForLayer` resolves the
 * field and may build the text map, `FindFeatureForRecord` then serves record after record, and
 * `ResetCache` ends the pass. The map is a snapshot of the features' texts, so features, values
 * and field are to be set before the pass is prepared.
 */
#include "map/renderer/feature_renderer.h"

#include "server/conversions.h"

namespace orvane {
namespace {

constexpr std::size_t kMostFeaturesWithoutMap = 4;
constexpr LONG kPointSymbolSize = 8;

}  // namespace

void CFeatureRenderer::PrepareForLayer(const CFieldInfo& fields) {
  ResetCache();
  field_index_ = FindFieldOrFeatureId(fields, field_);
  for (const auto& feature : features_) {
    feature->ForgetFailure();
    feature->FollowFields(fields);
  }

  const bool is_text_field = field_index_ && fields.GetFieldType(*field_index_) == mcChar;
  // Other types of field need the conversions in `CRecordValue::Equals`, which a look-up by text
  // would bypass.
  if (!is_text_field || features_.size() <= kMostFeaturesWithoutMap) return;
  all_mapped_ = true;
  for (const auto& feature : features_) {
    const auto text = feature->TextValue();
    if (text) value_map_[std::u16string(*text)] = feature;
    // One number or expression among the features makes this false for the whole pass.
    all_mapped_ &= text.has_value();
  }
}

void CFeatureRenderer::ResetCache() {
  value_map_.clear();
  all_mapped_ = false;
}

const CFeature* CFeatureRenderer::FindFeatureForRecord(CRecord& record) {
  subject_.Reset(record, field_index_);
  bool may_look_up = !value_map_.empty();
  for (const auto& feature : features_) {
    // The map stands at the place of the first feature that is in it.
    if (may_look_up && feature->TextValue()) {
      const CFeature* found = LookUpText();
      // A miss is final only when all features are in the map. With the texts "a" to "d" and then
      // an expression, a record holding "z" misses, and the walk goes on to try the expression.
      if (found || all_mapped_) return found;
      may_look_up = false;
    }
    if (feature->Matches(subject_)) return feature.get();
  }
  return nullptr;
}

const CFeature* CFeatureRenderer::LookUpText() {
  const std::u16string* text = subject_.Text();
  const auto found = text ? value_map_.find(*text) : value_map_.end();
  return found == value_map_.end() ? nullptr : found->second.get();
}

void CFeatureRenderer::ReleaseExpressions() {
  for (const auto& feature : features_) feature->ReleaseExpression();
}

HRESULT CFeatureRenderer::get_Feature(LONG index, IFeature** feature) {
  if (!feature) return E_POINTER;
  return IsValidIndex(index, features_) ? Return(feature, features_[index]) : E_INVALIDARG;
}

HRESULT CFeatureRenderer::get_Field(BSTR* field) { return CopyStringToBSTR(field, field_); }
HRESULT CFeatureRenderer::put_Field(BSTR field) { return AssignBSTRToCString(field_, field); }

HRESULT CFeatureRenderer::Add(IFeature** feature) {
  const bool is_outline = shape_type_ == mcLineShape || shape_type_ == mcPolygonShape;
  return ReturnMade(feature, [&] {
    // The symbol size is settled here: 1 for lines and polygons, 8 for the rest. A later `SetProp`
    // changes it only for features added after that.
    return features_.emplace_back(MakeRef<CFeature>(is_outline ? 1 : kPointSymbolSize));
  });
}

HRESULT CFeatureRenderer::Remove(LONG index) {
  if (!IsValidIndex(index, features_)) return E_INVALIDARG;
  features_.erase(features_.begin() + index);
  return S_OK;
}

}  // namespace orvane
