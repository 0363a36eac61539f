#pragma once

#include <span>

#include "platform/com/hresult.h"
#include "platform/com/var_type.h"

namespace orvane {

struct SAFEARRAYBOUND {
  ULONG cElements;
  LONG lLbound;
};

/// An array that knows its bounds. Those made here have one dimension.
struct SAFEARRAY {
  WORD cDims;
  WORD fFeatures;
  ULONG cbElements;
  ULONG cLocks;
  void* pvData;
  SAFEARRAYBOUND rgsabound[1];
};

/// In `fFeatures`: the elements are `VARIANT`s, which the array owns.
inline constexpr WORD FADF_VARIANT = 0x800;

/// An array of zeroed numbers or empty `VARIANT`s. Null for other types, and without memory.
SAFEARRAY* SafeArrayCreateVector(VARTYPE type, LONG lower_bound, std::size_t count);
HRESULT SafeArrayCopy(const SAFEARRAY* array, SAFEARRAY** copy);
void SafeArrayDestroy(SAFEARRAY* array);

/// The elements; none unless the array has one dimension and elements of the size of `T`.
template <class T>
std::span<T> SafeArrayElements(const SAFEARRAY* array) {
  if (!array || !array->pvData || array->cDims != 1 || array->cbElements != sizeof(T)) return {};
  return {static_cast<T*>(array->pvData), array->rgsabound[0].cElements};
}

}  // namespace orvane
