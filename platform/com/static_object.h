#pragma once

#include "platform/com/unknown.h"

namespace orvane {

/// The base of an object that lives as long as its module, and so counts no references.
template <class Interface>
class StaticObject : public Interface {
 public:
  HRESULT QueryInterface(const IID& iid, void** object) final {
    if (!object) return E_POINTER;
    const bool known = iid == Interface::kIid || iid == IUnknown::kIid;
    *object = known ? static_cast<Interface*>(this) : nullptr;
    return known ? S_OK : E_NOINTERFACE;
  }
  ULONG AddRef() final { return 2; }
  ULONG Release() final { return 1; }
};

}  // namespace orvane
