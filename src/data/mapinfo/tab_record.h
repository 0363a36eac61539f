#pragma once

#include <utility>

#include "data/mapinfo/tab_fields.h"
#include "data/record.h"

namespace orvane {

/// One feature of a MapInfo table. It stays readable after its table is closed. Without a feature
/// it is a row that was deleted.
class CTabRecord final : public CRecord {
 public:
  CTabRecord(int index, GdalFeature feature, ComPtr<CTabFields> fields)
      : index_(index), feature_(std::move(feature)), fields_(std::move(fields)) {}

  int index() const { return index_; }

  /// Null for a feature that has none.
  OGRGeometryH geometry() const {
    return feature_ ? Gdal().OGR_F_GetGeometryRef(feature_.get()) : nullptr;
  }

  const CFieldInfo& GetFieldInfo() const override { return fields_->info(); }
  bool GetFieldAsString(int field, std::string& text) const override;
  std::optional<LONG> GetFieldAsInteger(int field) const override;
  std::optional<double> GetFieldAsDouble(int field) const override;
  std::optional<Variant> GetFieldAsVariant(int field) const override;
  std::optional<Variant> GetFeatureID() const override { return Variant(index_); }
  bool IsDeleted() const override { return !feature_; }

 private:
  /// A field through one of GDAL's conversions; nothing when there is no such field.
  template <class Value>
  std::optional<Value> Read(int field, Value (*convert)(OGRFeatureH, int)) const;

  int index_;
  GdalFeature feature_;
  ComPtr<CTabFields> fields_;
};

}  // namespace orvane
