#pragma once

#include <string>
#include <utility>

#include "data/record.h"

namespace orvane {

/// The attributes of a feature that a script has added: a label, and a tag under any other field
/// number. It never changes, so its source keeps it and hands it out as it is.
class CMemoryRecord : public CRecord {
 public:
  static constexpr int kLabelField = 0;
  static constexpr int kTagField = 1;

  static const CFieldInfo& Fields();

  CMemoryRecord(int index, std::string label, std::string tag)
      : index_(index), label_(std::move(label)), tag_(std::move(tag)) {}

  const CFieldInfo& GetFieldInfo() const final { return Fields(); }
  bool GetFieldAsString(int field, std::string& text) const override;
  std::optional<LONG> GetFieldAsInteger(int field) const override;
  std::optional<double> GetFieldAsDouble(int field) const override;
  std::optional<Variant> GetFieldAsVariant(int field) const override;
  bool IsPlainText(int field) const override { return field != kFeatureIdField; }
  std::optional<Variant> GetFeatureID() const final { return Variant(index_); }

 private:
  const std::string& FieldText(int field) const { return field == kLabelField ? label_ : tag_; }

  int index_;
  std::string label_;
  std::string tag_;
};

}  // namespace orvane
