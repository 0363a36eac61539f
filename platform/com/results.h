#pragma once

#include <string_view>
#include <type_traits>

#include "platform/com/com_ptr.h"
#include "platform/com/guard.h"
#include "platform/com/variant.h"

// The bodies of simple COM members. Those that hand out a result answer `E_POINTER` for a null
// out-parameter.

namespace orvane {

template <class T>
concept NumberOrEnum = !std::is_same_v<T, bool> && (std::is_arithmetic_v<T> || std::is_enum_v<T>);

template <class T, NumberOrEnum Value>
HRESULT Return(T* out, Value value) {
  if (!out) return E_POINTER;
  *out = static_cast<T>(value);
  return S_OK;
}

inline HRESULT Return(VARIANT_BOOL* out, bool value) { return Return(out, ToVariantBool(value)); }

inline HRESULT Return(BSTR* out, std::u16string_view text) {
  if (!out) return E_POINTER;
  *out = SysAllocStringLen(text.data(), text.size());
  return *out ? S_OK : E_OUTOFMEMORY;
}

/// A copy of the value; what `out` held is cleared.
inline HRESULT Return(VARIANT* out, const VARIANT& value) {
  return out ? VariantCopy(out, &value) : E_POINTER;
}

/// An object that exists, or null, with a reference added.
template <class Interface, class T>
HRESULT Return(Interface** out, ComPtr<T> object) {
  if (!out) return E_POINTER;
  *out = object.Detach();
  return S_OK;
}

/// The object that `make` returns; `E_OUTOFMEMORY` when it throws.
template <class Interface, class Make>
HRESULT ReturnMade(Interface** out, Make&& make) {
  if (!out) return E_POINTER;
  return Guard(E_OUTOFMEMORY, [&] { return Return(out, make()); });
}

/// A new `T` made of the arguments; `E_OUTOFMEMORY` when it cannot be made.
template <class T, class Interface, class... Args>
HRESULT ReturnNew(Interface** out, Args&&... args) {
  return ReturnMade(out, [&] { return MakeRef<T>(std::forward<Args>(args)...); });
}

/// Whether `attempt` returned true. An exception counts as false; the method answers `S_OK`.
template <class Attempt>
HRESULT ReturnSuccess(VARIANT_BOOL* out, Attempt&& attempt) {
  return out ? Return(out, TryOr(false, attempt)) : E_POINTER;
}

/// The body of a setter that stores what it is given.
template <class T>
HRESULT Assign(T& field, std::type_identity_t<T> value) {
  field = std::move(value);
  return S_OK;
}

/// The body of a setter that ignores a value outside `low` to `high`, and NaN, without an error.
template <class T>
HRESULT AssignInRange(T& field, std::type_identity_t<T> value, std::type_identity_t<T> low,
                      std::type_identity_t<T> high) {
  if (low <= value && value <= high) field = value;
  return S_OK;
}

}  // namespace orvane
