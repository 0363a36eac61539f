/*
 * Keeps field descriptions in a vector, where the position is the field's number, and answers the
 * `CFieldInfo` queries from it. `DescribeField` goes the other way and copies one field out of any
 * `CFieldInfo`, in a form that `Add` takes.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/field_info.h"
#include "server/exceptions.h"

namespace orvane {

struct FieldDescription {
  std::string name;
  FieldType type = kNoFieldType;
  int width = 0;
  int decimals = 0;
};

/// Throws `CUserException` when there is no such field.
inline FieldDescription DescribeField(const CFieldInfo& fields, int field) {
  std::string name;
  // The name is asked for first because its getter alone reports a missing field; a width of 0
  // could be genuine.
  Require(fields.GetFieldName(field, name));
  return {std::move(name), fields.GetFieldType(field), fields.GetFieldWidth(field),
          fields.GetFieldDecimals(field)};
}

/// Field descriptions that are kept in memory.
class CFieldList final : public CFieldInfo {
 public:
  CFieldList() = default;
  explicit CFieldList(std::vector<FieldDescription> fields) : fields_(std::move(fields)) {}

  void Add(FieldDescription field) { fields_.push_back(std::move(field)); }

  /// Keeps the first `count`, of which there must be as many.
  void Truncate(std::size_t count) { fields_.resize(count); }

  int GetFieldCount() const override { return static_cast<int>(fields_.size()); }

  bool GetFieldName(int field, std::string& name) const override {
    // For a missing field the caller's string keeps its old content.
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
