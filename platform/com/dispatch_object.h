/*
 * Serves the `IDispatch` methods of a dual interface by passing calls on to `type_info_of<Dual>`,
 * which is shared by all objects of the class. The object itself is handed over at `Invoke`, so
 * the type information needs no state per object.
 */
#pragma once

#include "platform/com/com_object.h"
#include "platform/com/type_info.h"

namespace orvane {

/// The base of a class that scripts can call: `IDispatch` is served from `kMembers<Dual>`.
template <class Dual, class... Others>
class DispatchObject : public ComObject<Dual, Others...> {
 public:
  HRESULT GetTypeInfoCount(UINT* count) final {
    if (!count) return E_POINTER;
    *count = 1;
    return S_OK;
  }

  HRESULT GetTypeInfo(UINT index, LCID, ITypeInfo** info) final {
    if (!info) return E_POINTER;
    *info = index == 0 ? &type_info_of<Dual> : nullptr;
    return index == 0 ? S_OK : DISP_E_BADINDEX;
  }

  HRESULT GetIDsOfNames(const IID&, const char16_t* const* names, UINT count, LCID,
                        DISPID* ids) final {
    return type_info_of<Dual>.GetIDsOfNames(names, count, ids);
  }

  // Left open to overriding, unlike the other three, so a derived class can step in before a call
  // is dispatched.
  HRESULT Invoke(DISPID id, const IID& reserved, LCID, WORD flags, DISPPARAMS* params,
                 VARIANT* result, EXCEPINFO* exception, UINT* bad_argument) override {
    if (reserved != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    return type_info_of<Dual>.Invoke(static_cast<Dual*>(this), id, flags, params, result, exception,
                                     bad_argument);
  }
};

}  // namespace orvane
