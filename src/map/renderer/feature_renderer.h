#pragma once

#include <string>
#include <unordered_map>

#include "map/renderer/feature.h"
#include "server/interface_array.h"
#include "typelib/feature_renderer.h"

namespace orvane {

/// Finds the feature that a record belongs to. With more than four features, their texts go into a
/// hash map, so that a record costs one look-up however many classes there are. Of equal texts the
/// map keeps the later, where the plain walk finds the first.
class CFeatureRenderer final : public CServerObject<kFeatureRendererClass, IFeatureRenderer> {
 public:
  explicit CFeatureRenderer(LONG shape_type = mcPointShape) : shape_type_(shape_type) {}

  bool HasFeatures() const { return !features_.empty(); }

  /// Gets ready for one pass over records with these fields. Expressions parsed against others, as
  /// those of files since replaced, are parsed again.
  void PrepareForLayer(const CFieldInfo& fields);

  /// Ends the pass.
  void ResetCache();

  /// Null when the record matches none.
  const CFeature* FindFeatureForRecord(CRecord& record);

  void ReleaseExpressions();

  HRESULT get_Feature(LONG index, IFeature** feature) override;
  HRESULT get_Field(BSTR* field) override;
  HRESULT put_Field(BSTR field) override;
  HRESULT get_Count(LONG* count) override { return Return(count, features_.size()); }
  HRESULT Add(IFeature** feature) override;
  HRESULT Remove(LONG index) override;
  HRESULT Clear() override { return Assign(features_, {}); }
  HRESULT SetProp(LONG, LONG value) override { return Assign(shape_type_, value); }

 private:
  const CFeature* LookUpText();

  CInterfaceArray<CFeature> features_;
  std::string field_;
  LONG shape_type_;

  // For the length of a pass.
  std::optional<int> field_index_;
  std::unordered_map<std::u16string, ComPtr<CFeature>> value_map_;
  bool all_mapped_ = false;
  CRecordValue subject_;
};

}  // namespace orvane
