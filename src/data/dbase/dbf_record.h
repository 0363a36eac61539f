#pragma once

#include <span>
#include <string>
#include <utility>

#include "data/dbase/dbf_layout.h"
#include "data/record.h"

namespace orvane {

/// One row of a dBASE table. It keeps the row's bytes, and looks only at the fields asked for.
class CDbfRecord final : public CRecord {
 public:
  explicit CDbfRecord(ComPtr<DbfLayout> layout) : layout_(std::move(layout)) {}

  /// Whether the row's first byte marks it deleted. Its values are read all the same.
  bool IsDeleted() const { return row_.starts_with('*'); }

  /// Whether that is the row that was loaded last.
  bool Holds(int index) const { return index == index_; }

  void Load(int index, std::span<const BYTE> row) {
    row_ = AsText(row);
    index_ = index;
  }

  const CFieldInfo& GetFieldInfo() const override { return layout_->fields; }
  bool GetFieldAsString(int field, std::string& text) const override;
  std::optional<LONG> GetFieldAsInteger(int field) const override;
  std::optional<double> GetFieldAsDouble(int field) const override;
  std::optional<Variant> GetFieldAsVariant(int field) const override;
  bool IsPlainText(int field) const override {
    return layout_->fields.GetFieldType(field) == mcChar;
  }
  std::optional<Variant> GetFeatureID() const override { return Variant(index_); }
  const CodePageMark* GetTextMark(int) const override {
    return layout_->code_page.IsEmpty() ? nullptr : &layout_->code_page;
  }

 private:
  /// Without the blanks around it; nothing when there is no such field.
  std::optional<std::string_view> FieldText(int field) const;

  /// Up to its first NUL byte, blanks and all, of a field that the record has.
  std::string_view StoredText(int field) const;

  ComPtr<DbfLayout> layout_;
  std::string row_;
  int index_ = -1;
};

}  // namespace orvane
