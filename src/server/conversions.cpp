/*
 * Converts between automation values and ANSI strings; the functions that return an HRESULT do
 * their work inside Guard, and the VARIANT readers go through Dereference first.
 */
#include "server/conversions.h"

#include "platform/com/results.h"
#include "platform/system/code_page.h"
#include "server/exceptions.h"

namespace orvane {

HRESULT CopyStringToBSTR(BSTR* out, std::string_view text) {
  return Guard(E_OUTOFMEMORY, [&] { return Return(out, AnsiToWide(text)); });
}

HRESULT AssignBSTRToCString(std::string& out, BSTR text) {
  return Guard(E_OUTOFMEMORY, [&] { out = BSTRToCString(text); });
}

std::string BSTRToCString(BSTR text) { return WideToAnsi(BstrView(text)); }

Variant CStringToVariant(std::string_view text) { return Variant(AnsiToWide(text)); }

bool IsVariantString(const VARIANT& value) { return Dereference(value).vt == VT_BSTR; }

std::string VariantToCString(const VARIANT& value) {
  Require(IsVariantString(value));
  return BSTRToCString(Dereference(value).bstrVal);
}

std::optional<LONG> VariantToLong(const VARIANT& value) {
  const VARIANT number = Dereference(value);
  // No other type is converted: a VT_R8 of 3.0 gives nullopt, not 3.
  if (number.vt == VT_I2) return number.iVal;
  if (number.vt == VT_I4) return number.lVal;
  return std::nullopt;
}

ComPtr<IDispatch> VariantToDispatch(const VARIANT& value) {
  const VARIANT object = Dereference(value);
  Require(object.vt == VT_DISPATCH);
  // Nothing is a VT_DISPATCH with a null pointer, so the type test alone would let it through.
  return Require(object.pdispVal);
}

}  // namespace orvane
