#pragma once

#include "platform/com/variant.h"

namespace orvane {

/// A boolean becomes the text "True" or "False" instead of "-1" or "0".
inline constexpr WORD VARIANT_ALPHABOOL = 0x2;

/// Replaces `to` by the value of `from` in another type; the two may be the same.
///
/// References are followed, and an object stands for the value of its default member. Halves round
/// to even. A double prints with 15 significant digits, a date as m/d/yyyy. A value that does not
/// fit gives `DISP_E_OVERFLOW`, Null and bad text `DISP_E_TYPEMISMATCH`; `to` then stays as it was.
HRESULT VariantChangeType(VARIANT* to, const VARIANT* from, WORD flags, VARTYPE type);

}  // namespace orvane
