#pragma once

#include "platform/com/com_ptr.h"
#include "platform/com/static_object.h"
#include "platform/com/type_library.h"

namespace orvane {

/// Creates the objects of one class.
class CClassFactory final : public StaticObject<IClassFactory> {
 public:
  /// Makes an object and gives its own `IUnknown`. Throws when it cannot.
  using Create = ComPtr<IUnknown>(IUnknown* outer, bool with_marshaler);

  constexpr CClassFactory(const ClassInfo& info, Create& create) : info_(info), create_(create) {}

  const ClassInfo& info() const { return info_; }

  HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) override;
  HRESULT LockServer(BOOL lock) override;

  /// Stores the dual interface of a new object without a marshaler, or null.
  HRESULT CreateDirectly(void** object) const;

 private:
  const ClassInfo& info_;
  Create& create_;
};

}  // namespace orvane
