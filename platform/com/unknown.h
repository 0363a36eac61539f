#pragma once

#include "platform/com/hresult.h"
#include "platform/system/guid.h"

namespace orvane {

using IID = GUID;
using CLSID = GUID;

inline constexpr IID IID_NULL = GUID_NULL;

/// The root of all interfaces. Each interface carries its identifier as `kIid`.
struct IUnknown {
  static constexpr IID kIid = Guid("{00000000-0000-0000-C000-000000000046}");

  virtual HRESULT QueryInterface(const IID& iid, void** object) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
};

struct IClassFactory : IUnknown {
  static constexpr IID kIid = Guid("{00000001-0000-0000-C000-000000000046}");

  virtual HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) = 0;
  virtual HRESULT LockServer(BOOL lock) = 0;
};

}  // namespace orvane
