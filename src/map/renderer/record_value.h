#pragma once

#include <optional>
#include <string>

#include "data/record.h"

namespace orvane {

/// A record, and the value of a renderer's field in it, which is read once however many features
/// ask for it. One object serves record after record, and keeps the storage of its texts.
class CRecordValue {
 public:
  /// The record must outlive the calls that follow.
  void Reset(CRecord& record, std::optional<int> field);

  CRecord& record() const { return *record_; }

  /// The field's text as scripts see it, good until the next `Reset`. Null when there is none.
  const std::u16string* Text();

  /// Compares in the type of `wanted`.
  bool Equals(const VARIANT& wanted);

 private:
  CRecord* record_ = nullptr;
  std::optional<int> field_;
  std::optional<Variant> value_;
  bool has_text_ = false;
  std::string stored_text_;
  std::u16string text_;
};

}  // namespace orvane
