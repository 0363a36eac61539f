#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/com/com_ptr.h"
#include "platform/com/dispatch.h"

// Between the automation types and the 8-bit strings, in the ANSI code page, used inside.

namespace orvane {

/// The body of a text getter: `E_POINTER` for a null out-parameter, `E_OUTOFMEMORY`.
HRESULT CopyStringToBSTR(BSTR* out, std::string_view text);

/// The body of a text setter: `E_OUTOFMEMORY` leaves `out` as it was. Null is the empty text.
HRESULT AssignBSTRToCString(std::string& out, BSTR text);

std::string BSTRToCString(BSTR text);
Variant CStringToVariant(std::string_view text);

// These look through references.

bool IsVariantString(const VARIANT& value);

/// Throws `CUserException` for what is not a string.
std::string VariantToCString(const VARIANT& value);

/// Only `VT_I2` and `VT_I4` give a number.
std::optional<LONG> VariantToLong(const VARIANT& value);

/// Throws `CUserException` for what is not an object, and for Nothing.
ComPtr<IDispatch> VariantToDispatch(const VARIANT& value);

}  // namespace orvane
