#include "platform/com/safe_array.h"

#include <cstdlib>
#include <limits>

#include "platform/com/variant.h"
#include "platform/system/c_handle.h"

namespace orvane {
namespace {

/// The descriptor and the zeroed elements, in one block.
SAFEARRAY* Allocate(WORD features, ULONG element_size, SAFEARRAYBOUND bound) {
  const std::size_t bytes = std::size_t{element_size} * bound.cElements;
  auto* array = static_cast<SAFEARRAY*>(std::calloc(1, sizeof(SAFEARRAY) + bytes));
  if (array) *array = {1, features, element_size, 0, array + 1, {bound}};
  return array;
}

}  // namespace

SAFEARRAY* SafeArrayCreateVector(VARTYPE type, LONG lower_bound, std::size_t count) {
  if (SizeOfVarType(type) == 0 || type == VT_BSTR || type == VT_DISPATCH || type == VT_UNKNOWN ||
      count > std::numeric_limits<LONG>::max()) {
    return nullptr;
  }
  return Allocate(type == VT_VARIANT ? FADF_VARIANT : 0, SizeOfVarType(type),
                  {static_cast<ULONG>(count), lower_bound});
}

HRESULT SafeArrayCopy(const SAFEARRAY* array, SAFEARRAY** copy) {
  *copy = nullptr;
  if (!array) return S_OK;
  if (array->cDims != 1 || !array->pvData) return E_INVALIDARG;
  const SAFEARRAYBOUND bound = array->rgsabound[0];
  CHandle<SAFEARRAY, SafeArrayDestroy> result(Allocate(array->fFeatures, array->cbElements, bound));
  if (!result) return E_OUTOFMEMORY;
  if (array->fFeatures & FADF_VARIANT) {
    auto* to = static_cast<VARIANT*>(result->pvData);
    for (const VARIANT& from : SafeArrayElements<VARIANT>(array)) {
      if (const HRESULT copied = VariantCopy(to++, &from); FAILED(copied)) return copied;
    }
  } else {
    std::memcpy(result->pvData, array->pvData, std::size_t{array->cbElements} * bound.cElements);
  }
  *copy = result.release();
  return S_OK;
}

void SafeArrayDestroy(SAFEARRAY* array) {
  if (array && (array->fFeatures & FADF_VARIANT)) {
    for (VARIANT& element : SafeArrayElements<VARIANT>(array)) VariantClear(&element);
  }
  std::free(array);
}

}  // namespace orvane
