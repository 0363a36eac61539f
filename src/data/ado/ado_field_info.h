#pragma once

#include "data/ado/ado_values.h"
#include "data/field_info.h"

namespace orvane {

/// The fields of an ADO recordset, which is asked anew each time.
class CAdoFieldInfo final : public CFieldInfo {
 public:
  /// No fields.
  CAdoFieldInfo() = default;
  explicit CAdoFieldInfo(_Recordset& recordset) { recordset.get_Fields(fields_.Receive()); }

  int GetFieldCount() const override;
  bool GetFieldName(int field, std::string& name) const override;
  int GetFieldWidth(int field) const override;
  int GetFieldDecimals(int field) const override;
  FieldType GetFieldType(int field) const override;

  /// Null when there is no such field.
  ComPtr<AdoField> GetField(int field) const;

  /// Of the row on which the recordset stands.
  std::optional<Variant> GetValue(int field) const {
    return ReadAdoVariant(GetField(field).get(), &AdoField::get_Value);
  }

 private:
  ComPtr<AdoFields> fields_;
};

}  // namespace orvane
