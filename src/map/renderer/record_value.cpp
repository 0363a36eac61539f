/*
 * Compares a record's field with the values of features, converting where the types differ.
 * `Reset` points the object at a record and drops what was cached for the last one; `Text` and
 * `Equals` then read the field on demand and keep the result. For plain text `Equals` goes through
 * `Text`, and so shares its cache with the renderer's look-up.
 */
#include "map/renderer/record_value.h"

#include "platform/com/variant_change_type.h"
#include "platform/system/code_page.h"

namespace orvane {
namespace {

/// Of two values of one type. Dates, currency and decimals are never equal.
bool SameValue(const VARIANT& a, const VARIANT& b) {
  switch (a.vt) {
    case VT_EMPTY:
    case VT_NULL:
      return true;
    case VT_BSTR:
      return BstrView(a.bstrVal) == BstrView(b.bstrVal);
    case VT_UI1:
      return a.bVal == b.bVal;
    // Both types share the same two bytes of the VARIANT union, so one member serves for either.
    case VT_I2:
    case VT_BOOL:
      return a.iVal == b.iVal;
    case VT_I4:
    case VT_ERROR:
      return a.lVal == b.lVal;
    case VT_DISPATCH:
    case VT_UNKNOWN:
      return a.punkVal == b.punkVal;
    case VT_R4:
      return a.fltVal == b.fltVal;
    case VT_R8:
      return a.dblVal == b.dblVal;
    default:
      return false;
  }
}

}  // namespace

void CRecordValue::Reset(CRecord& record, std::optional<int> field) {
  record_ = &record;
  field_ = field;
  value_.reset();
  has_text_ = false;
}

const std::u16string* CRecordValue::Text() {
  if (!has_text_ && field_ && record_->GetFieldAsString(*field_, stored_text_)) {
    AnsiToWide(stored_text_, text_);
    has_text_ = true;
  }
  return has_text_ ? &text_ : nullptr;
}

bool CRecordValue::Equals(const VARIANT& wanted) {
  if (!field_) return false;
  if (wanted.vt == VT_BSTR && record_->IsPlainText(*field_)) {
    const std::u16string* text = Text();
    return text && *text == BstrView(wanted.bstrVal);
  }
  if (!value_) value_ = record_->GetFieldOrFeatureId(*field_);
  if (!value_) return false;
  if (value_->vt == wanted.vt) return SameValue(*value_, wanted);
  // A stored VT_I4 of 5 matches the text "5", but not a VT_R8 of 5.5, since it becomes 5.0. A
  // conversion that fails counts as no match.
  Variant converted;
  return SUCCEEDED(VariantChangeType(&converted, &*value_, 0, wanted.vt)) &&
         SameValue(converted, wanted);
}

}  // namespace orvane
