/*
 * Answers COM's requests for new objects, with Guard between the throwing create_ and the HRESULT
 * that callers get.
 */
#include "server/class_factory.h"

#include "platform/com/guard.h"
#include "server/module_lock.h"

namespace orvane {

HRESULT CClassFactory::CreateInstance(IUnknown* outer, const IID& iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  // An outer object must first receive the inner object's own IUnknown, so no other interface is
  // accepted with it.
  if (outer && iid != IUnknown::kIid) return CLASS_E_NOAGGREGATION;
  return Guard(E_OUTOFMEMORY, [&] { return create_(outer, true)->QueryInterface(iid, object); });
}

HRESULT CClassFactory::LockServer(BOOL lock) {
  CModuleLock::Change(lock ? +1 : -1);
  return S_OK;
}

HRESULT CClassFactory::CreateDirectly(void** object) const {
  *object = nullptr;
  return Guard(E_OUTOFMEMORY, [&] {
    return create_(nullptr, false)->QueryInterface(info_.dual->GetIid(), object);
  });
}

}  // namespace orvane
