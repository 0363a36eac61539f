#pragma once

#include <utility>

#include "platform/com/com_ptr.h"

namespace orvane {

/// The base of an internal object that is shared through `ComPtr`; create it with `MakeRef`.
/// It serves one thread at a time, so its count is plain. It answers no interface.
template <class Interface = IUnknown>
class CRefCounted : public Interface {
 public:
  HRESULT QueryInterface(const IID&, void**) final { return E_ABORT; }
  ULONG AddRef() final { return ++references_; }

  // Not inlined, or GCC takes two releases in a row for a use after free.
  [[gnu::noinline]] ULONG Release() final {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  /// Whether anyone but one owner holds the object. If not, that owner may use it again.
  bool IsShared() const { return references_ > 1; }

 protected:
  CRefCounted() = default;
  CRefCounted(const CRefCounted&) {}  // A copy has no holders yet.
  CRefCounted& operator=(const CRefCounted&) { return *this; }
  virtual ~CRefCounted() = default;

 private:
  ULONG references_ = 0;
};

/// Leaves `object` one that its owner may fill again: a new one, if it is null or shared.
template <class T, class... Args>
void MakeUnshared(ComPtr<T>& object, Args&&... args) {
  if (!object || object->IsShared()) object = MakeRef<T>(std::forward<Args>(args)...);
}

}  // namespace orvane
