/*
 * Turns values and error information into text that tests can compare.
 */
#include "tests/support/objects.h"

#include "platform/com/error_info.h"
#include "platform/com/variant_change_type.h"

namespace orvane::test {

std::string ToText(const VARIANT& value) {
  // Null has no conversion to text, and would come out as "?".
  if (value.vt == VT_NULL) return "Null";
  Variant text;
  if (FAILED(VariantChangeType(&text, &value, VARIANT_ALPHABOOL, VT_BSTR))) return "?";
  return WideToUtf8(BstrView(text.bstrVal));
}

std::string TakeError() {
  ComPtr<IErrorInfo> error;
  // Fetching also clears the error, so a second call returns an empty text.
  if (GetErrorInfo(0, error.Receive()) != S_OK) return {};
  return Get(error, &IErrorInfo::GetSource) + ": " + Get(error, &IErrorInfo::GetDescription);
}

}  // namespace orvane::test
