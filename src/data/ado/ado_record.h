#pragma once

#include <utility>

#include "data/ado/ado_field_info.h"
#include "data/record.h"

namespace orvane {

/// Not a copy of a row: each call reads the one on which the recordset stands at the time.
/// Null reads as an empty text and as 0.
class CAdoRecord final : public CRecord {
 public:
  explicit CAdoRecord(CAdoFieldInfo fields) : fields_(std::move(fields)) {}

  void SetFeatureID(Variant feature_id) { feature_id_ = std::move(feature_id); }

  const CFieldInfo& GetFieldInfo() const override { return fields_; }

  /// Without the white space at its end.
  bool GetFieldAsString(int field, std::string& text) const override;
  std::optional<LONG> GetFieldAsInteger(int field) const override;
  std::optional<double> GetFieldAsDouble(int field) const override;
  std::optional<Variant> GetFieldAsVariant(int field) const override {
    return fields_.GetValue(field);
  }
  std::optional<Variant> GetFeatureID() const override { return feature_id_; }

 private:
  std::optional<Variant> GetFieldAs(int field, VARTYPE type) const;

  CAdoFieldInfo fields_;
  Variant feature_id_;
};

}  // namespace orvane
