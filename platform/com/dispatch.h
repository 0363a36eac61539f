#pragma once

#include "platform/com/unknown.h"
#include "platform/com/variant.h"

namespace orvane {

struct ITypeInfo;

using DISPID = LONG;
inline constexpr DISPID DISPID_VALUE = 0;  ///< The default member.
inline constexpr DISPID DISPID_UNKNOWN = -1;
inline constexpr DISPID DISPID_PROPERTYPUT = -3;  ///< Names the argument that is assigned.

using LCID = DWORD;
inline constexpr LCID LOCALE_USER_DEFAULT = 0x400;

inline constexpr WORD DISPATCH_METHOD = 0x1;
inline constexpr WORD DISPATCH_PROPERTYGET = 0x2;
inline constexpr WORD DISPATCH_PROPERTYPUT = 0x4;
inline constexpr WORD DISPATCH_PROPERTYPUTREF = 0x8;

struct DISPPARAMS {
  VARIANT* rgvarg = nullptr;  ///< The last argument first.
  DISPID* rgdispidNamedArgs = nullptr;
  UINT cArgs = 0;
  UINT cNamedArgs = 0;
};

/// Why a call answered `DISP_E_EXCEPTION`. The caller frees the texts.
struct EXCEPINFO {
  WORD wCode = 0;
  WORD wReserved = 0;
  BSTR bstrSource = nullptr;
  BSTR bstrDescription = nullptr;
  BSTR bstrHelpFile = nullptr;
  DWORD dwHelpContext = 0;
  void* pvReserved = nullptr;
  HRESULT (*pfnDeferredFillIn)(EXCEPINFO*) = nullptr;
  HRESULT scode = S_OK;
};

/// An `EXCEPINFO` that frees its texts.
struct ExcepInfo : EXCEPINFO {
  ExcepInfo() = default;
  ExcepInfo(const ExcepInfo&) = delete;
  ExcepInfo& operator=(const ExcepInfo&) = delete;
  ~ExcepInfo() {
    for (BSTR text : {bstrSource, bstrDescription, bstrHelpFile}) {
      if (text) SysFreeString(text);
    }
  }
};

/// Calls by name, as scripts make them.
struct IDispatch : IUnknown {
  static constexpr IID kIid = Guid("{00020400-0000-0000-C000-000000000046}");

  virtual HRESULT GetTypeInfoCount(UINT* count) = 0;
  virtual HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) = 0;
  virtual HRESULT GetIDsOfNames(const IID& reserved, const char16_t* const* names, UINT count,
                                LCID locale, DISPID* ids) = 0;
  virtual HRESULT Invoke(DISPID id, const IID& reserved, LCID locale, WORD flags,
                         DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                         UINT* bad_argument) = 0;
};

}  // namespace orvane
