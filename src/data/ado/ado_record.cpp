/*
 * Typed reads of a row's fields, all through GetFieldAs, which fetches the value afresh and has
 * ConvertAdoValue change its type.
 */
#include "data/ado/ado_record.h"

#include "platform/system/ascii.h"
#include "platform/system/code_page.h"

namespace orvane {

bool CAdoRecord::GetFieldAsString(int field, std::string& text) const {
  const std::optional<Variant> value = GetFieldAs(field, VT_BSTR);
  if (value) text = WideToAnsi(TrimTrailingSpace(BstrView(value->bstrVal)));
  return value.has_value();
}

std::optional<LONG> CAdoRecord::GetFieldAsInteger(int field) const {
  const std::optional<Variant> value = GetFieldAs(field, VT_I4);
  return value ? std::optional(value->lVal) : std::nullopt;
}

std::optional<double> CAdoRecord::GetFieldAsDouble(int field) const {
  const std::optional<Variant> value = GetFieldAs(field, VT_R8);
  return value ? std::optional(value->dblVal) : std::nullopt;
}

std::optional<Variant> CAdoRecord::GetFieldAs(int field, VARTYPE type) const {
  std::optional<Variant> value = fields_.GetValue(field);
  // VT_NULL cannot be converted, whereas an empty Variant can, to an empty text or 0. A field that
  // could not be read stays without a value.
  if (value && value->vt == VT_NULL) value = Variant();
  return ConvertAdoValue(std::move(value), type);
}

}  // namespace orvane
