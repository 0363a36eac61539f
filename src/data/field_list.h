#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/field_info.h"

namespace orvane {

struct FieldDescription {
  std::string name;
  FieldType type = kNoFieldType;
  int width = 0;
  int decimals = 0;
};

/// Field descriptions that are kept in memory.
class CFieldList final : public CFieldInfo {
 public:
  CFieldList() = default;
  explicit CFieldList(std::vector<FieldDescription> fields) : fields_(std::move(fields)) {}

  void Add(FieldDescription field) { fields_.push_back(std::move(field)); }

  int GetFieldCount() const override { return static_cast<int>(fields_.size()); }

  bool GetFieldName(int field, std::string& name) const override {
    if (HasField(field)) name = fields_[field].name;
    return HasField(field);
  }

  int GetFieldWidth(int field) const override { return HasField(field) ? fields_[field].width : 0; }

  int GetFieldDecimals(int field) const override {
    return HasField(field) ? fields_[field].decimals : 0;
  }

  FieldType GetFieldType(int field) const override {
    return HasField(field) ? fields_[field].type : kNoFieldType;
  }

 private:
  std::vector<FieldDescription> fields_;
};

}  // namespace orvane
