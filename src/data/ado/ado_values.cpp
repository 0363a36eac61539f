/*
 * Converts and compares the variants that ADO objects hand out.
 */
#include "data/ado/ado_values.h"

#include <algorithm>
#include <cstring>

#include "platform/com/variant_change_type.h"

namespace orvane {

std::optional<Variant> ConvertAdoValue(std::optional<Variant> value, VARTYPE type) {
  if (value && value->vt != type && FAILED(VariantChangeType(&*value, &*value, 0, type))) {
    value.reset();
  }
  return value;
}

bool IsSameBookmark(const VARIANT& a, const VARIANT& b) {
  if (a.vt != b.vt) return false;
  if (a.vt == VT_BSTR) return BstrView(a.bstrVal) == BstrView(b.bstrVal);
  // A DECIMAL overlays the whole VARIANT, its type included, so its parts are compared one by one;
  // 1.0 and 1.00 differ in scale.
  if (a.vt == VT_DECIMAL) {
    return a.decVal.Lo64 == b.decVal.Lo64 && a.decVal.Hi32 == b.decVal.Hi32 &&
           a.decVal.sign == b.decVal.sign && a.decVal.scale == b.decVal.scale;
  }
  if (const auto first = VariantBytes(a), second = VariantBytes(b); first && second) {
    return std::ranges::equal(*first, *second);
  }
  // Compares only the bytes that the type uses, 4 for a VT_I4, since the rest may hold anything.
  const UINT size = SizeOfVarType(a.vt);
  return size > 0 && size <= sizeof a.llVal && std::memcmp(&a.llVal, &b.llVal, size) == 0;
}

}  // namespace orvane
