#include "platform/com/variant.h"

#include <algorithm>
#include <new>

#include "platform/com/dispatch.h"

namespace orvane {
namespace {

bool IsValid(VARTYPE type) {
  const VARTYPE base = type & ~(VT_ARRAY | VT_BYREF);
  return base == type ? base == VT_EMPTY || base == VT_NULL ||
                            (base != VT_VARIANT && SizeOfVarType(base) != 0)
                      : SizeOfVarType(base) != 0;
}

/// Gives a borrowed value a string, an array or a reference of its own.
HRESULT TakeOwnership(VARIANT& value) {
  if (!OwnsResource(value.vt) || !value.byref) return S_OK;
  if (value.vt & VT_ARRAY) return SafeArrayCopy(value.parray, &value.parray);
  if (value.vt == VT_BSTR) {
    value.bstrVal = SysAllocStringLen(value.bstrVal, SysStringLen(value.bstrVal));
    return value.bstrVal ? S_OK : E_OUTOFMEMORY;
  }
  value.punkVal->AddRef();
  return S_OK;
}

}  // namespace

void VariantClear(VARIANT* value) {
  const VARTYPE type = std::exchange(value->vt, VT_EMPTY);
  if (!OwnsResource(type) || !value->byref) return;
  if (type & VT_ARRAY) {
    SafeArrayDestroy(value->parray);
  } else if (type == VT_BSTR) {
    SysFreeString(value->bstrVal);
  } else {
    value->punkVal->Release();
  }
}

HRESULT VariantCopy(VARIANT* to, const VARIANT* from) {
  if (!IsValid(from->vt)) return DISP_E_BADVARTYPE;
  VARIANT copy = *from;
  if (const HRESULT result = TakeOwnership(copy); FAILED(result)) return result;
  std::swap(*to, copy);
  VariantClear(&copy);
  return S_OK;
}

HRESULT VariantCopyInd(VARIANT* to, const VARIANT* from) {
  const VARIANT value = Dereference(*from);
  return VariantCopy(to, &value);
}

VARIANT Dereference(const VARIANT& value) {
  constexpr int kLongestChain = 64;  // A longer one is taken for a cycle.
  const VARIANT* last = &value;
  for (int i = 0; i < kLongestChain && last->vt == kByRefVariant && last->pvarVal; ++i) {
    last = last->pvarVal;
  }
  if (!(last->vt & VT_BYREF)) return *last;
  if (last->vt == kByRefVariant || !last->byref) return Variant::Error(E_INVALIDARG).Detach();

  VARIANT target{static_cast<VARTYPE>(last->vt & ~VT_BYREF)};
  std::memcpy(&target.decVal, last->byref,
              target.vt & VT_ARRAY ? sizeof(SAFEARRAY*) : SizeOfVarType(target.vt));
  return target;
}

std::optional<std::span<const BYTE>> VariantBytes(const VARIANT& value) {
  const VARIANT array = Dereference(value);
  if (array.vt != kByteArray || !array.parray || array.parray->cDims != 1) return std::nullopt;
  return SafeArrayElements<const BYTE>(array.parray);
}

Variant::Variant(IDispatch* object) : Variant(VT_DISPATCH) {
  pdispVal = object;
  TakeOwnership(*this);
}

Variant::Variant(const Variant& other) : Variant() {
  if (FAILED(VariantCopy(this, &other))) throw std::bad_alloc();
}

Variant Variant::Date(DATE value) {
  Variant result(VT_DATE);
  result.date = value;
  return result;
}

Variant Variant::Error(HRESULT code) {
  Variant result(VT_ERROR);
  result.scode = code;
  return result;
}

Variant Variant::Bytes(std::span<const BYTE> bytes) {
  Variant result;
  result.parray = SafeArrayCreateVector(VT_UI1, 0, bytes.size());
  if (!result.parray) throw std::bad_alloc();
  result.vt = kByteArray;
  std::ranges::copy(bytes, static_cast<BYTE*>(result.parray->pvData));
  return result;
}

Variant Variant::CopyOf(const VARIANT& other) {
  Variant copy;
  const HRESULT result = VariantCopyInd(&copy, &other);
  return FAILED(result) ? Error(result) : std::move(copy);
}

}  // namespace orvane
