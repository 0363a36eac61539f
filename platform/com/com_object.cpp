/*
 * Counts an object's own references and answers for its own `IUnknown`, passing other identifiers
 * to `FindInterface`.
 */
#include "platform/com/com_object.h"

namespace orvane {

ComPtr<IUnknown> ComIdentity::AggregateInto(IUnknown* outer) {
  // The outer object isn't counted here: it holds this one, and a reference back would keep both
  // alive.
  if (outer) controlling_ = outer;
  return &own_;
}

HRESULT ComIdentity::OwnUnknown::QueryInterface(const IID& iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  return iid == IUnknown::kIid ? HandOut<IUnknown>(this, object)
                               : owner_->FindInterface(iid, object);
}

ULONG ComIdentity::OwnUnknown::AddRef() {
  return references_.fetch_add(1, std::memory_order_relaxed) + 1;
}

ULONG ComIdentity::OwnUnknown::Release() {
  const ULONG left = references_.fetch_sub(1, std::memory_order_acq_rel) - 1;
  if (left == 0) delete owner_;
  return left;
}

}  // namespace orvane
