#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/com/bstr.h"
#include "platform/com/date.h"
#include "platform/com/safe_array.h"
#include "platform/com/unknown.h"
#include "platform/com/var_type.h"

namespace orvane {

struct IDispatch;

using VARIANT_BOOL = std::int16_t;
inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

constexpr VARIANT_BOOL ToVariantBool(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

/// A 96-bit whole number, divided by 10 to the power of `scale` (at most 28).
struct DECIMAL {
  static constexpr BYTE kNegative = 0x80;

  WORD wReserved;
  BYTE scale;
  BYTE sign;
  ULONG Hi32;
  std::uint64_t Lo64;
};

/// A value of any automation type. It frees nothing by itself: `Variant` does.
struct VARIANT {
  VARTYPE vt;
  union {
    DECIMAL decVal;
    std::int8_t cVal;
    BYTE bVal;
    SHORT iVal;
    WORD uiVal;
    LONG lVal;    ///< Also `VT_INT`.
    ULONG ulVal;  ///< Also `VT_UINT`.
    std::int64_t llVal;
    std::uint64_t ullVal;
    std::int64_t cyVal;  ///< Currency, in ten-thousandths.
    float fltVal;
    double dblVal;
    DATE date;
    VARIANT_BOOL boolVal;
    HRESULT scode;
    BSTR bstrVal;
    IUnknown* punkVal;
    IDispatch* pdispVal;
    SAFEARRAY* parray;
    VARIANT* pvarVal;
    void* byref;
  };
};
static_assert(sizeof(VARIANT) == SizeOfVarType(VT_VARIANT));

inline constexpr VARTYPE kByRefVariant = VT_BYREF | VT_VARIANT;
inline constexpr VARTYPE kByteArray = VT_ARRAY | VT_UI1;

/// Whether a value of the type holds memory or a reference that must be given back.
constexpr bool OwnsResource(VARTYPE type) {
  return type == VT_BSTR || type == VT_DISPATCH || type == VT_UNKNOWN ||
         (type & (VT_ARRAY | VT_BYREF)) == VT_ARRAY;
}

inline void VariantInit(VARIANT* value) { value->vt = VT_EMPTY; }

/// Frees what the value owns and leaves it empty.
void VariantClear(VARIANT* value);

/// Replaces `to` by a copy. A by-reference value stays a reference.
HRESULT VariantCopy(VARIANT* to, const VARIANT* from);

/// Replaces `to` by a copy of the value that `from` holds or refers to. The two may be the same.
HRESULT VariantCopyInd(VARIANT* to, const VARIANT* from);

/// The value at the end of any references, borrowed: it is not to be cleared.
/// A reference that leads nowhere gives `VT_ERROR` with `E_INVALIDARG`.
VARIANT Dereference(const VARIANT& value);

/// The bytes of a one-dimensional byte array, also by reference; nothing for any other value.
std::optional<std::span<const BYTE>> VariantBytes(const VARIANT& value);

/// Whether the value stands for an argument that the caller left out.
constexpr bool IsMissing(const VARIANT& value) {
  return value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND;
}

/// A `VARIANT` that owns its value. Throws `std::bad_alloc` when memory runs out.
class Variant : public VARIANT {
 public:
  Variant() : VARIANT{} {}
  explicit Variant(bool value) : Variant(VT_BOOL) { boolVal = ToVariantBool(value); }
  explicit Variant(SHORT value) : Variant(VT_I2) { iVal = value; }
  explicit Variant(LONG value) : Variant(VT_I4) { lVal = value; }
  explicit Variant(double value) : Variant(VT_R8) { dblVal = value; }
  explicit Variant(Bstr text) : Variant(VT_BSTR) { bstrVal = text.Detach(); }
  explicit Variant(std::u16string_view text) : Variant(Bstr(text)) {}
  explicit Variant(const char16_t* text) : Variant(Bstr(text)) {}
  explicit Variant(const char*) = delete;  // It would be taken for a boolean.
  explicit Variant(IDispatch* object);

  static Variant Null() { return Variant(VT_NULL); }
  static Variant Date(DATE value);
  static Variant Error(HRESULT code);
  static Variant Bytes(std::span<const BYTE> bytes);

  /// A copy of the value that `other` holds or refers to; `VT_ERROR` with the reason when it
  /// cannot be copied.
  static Variant CopyOf(const VARIANT& other);

  Variant(const Variant& other);
  Variant(Variant&& other) noexcept : VARIANT(other.Detach()) {}
  Variant& operator=(Variant other) noexcept {
    std::swap<VARIANT>(*this, other);
    return *this;
  }
  ~Variant() {
    if (OwnsResource(vt)) VariantClear(this);
  }

  /// Hands the value over to the caller.
  [[nodiscard]] VARIANT Detach() {
    const VARIANT value = *this;
    vt = VT_EMPTY;
    return value;
  }

  /// Clears `to` and moves the value there.
  void MoveTo(VARIANT* to) {
    std::swap<VARIANT>(*this, *to);
    *this = Variant();
  }

 private:
  explicit Variant(VARENUM type) : VARIANT{type} {}
};

}  // namespace orvane
