#pragma once

#include <utility>

#include "platform/com/com_object.h"

namespace orvane {

/// A `T` that is a member of a COM object: a reference to it is a reference to that object.
template <class T>
class Contained : public T {
 public:
  template <class... Args>
  explicit Contained(const ComIdentity& owner, Args&&... args)
      : T(std::forward<Args>(args)...), owner_(owner) {}

  HRESULT QueryInterface(const IID& iid, void** object) final {
    return owner_.ControllingUnknown()->QueryInterface(iid, object);
  }
  ULONG AddRef() final { return owner_.ControllingUnknown()->AddRef(); }
  ULONG Release() final { return owner_.ControllingUnknown()->Release(); }

 private:
  const ComIdentity& owner_;
};

}  // namespace orvane
