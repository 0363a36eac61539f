#pragma once

#include <atomic>

#include "platform/com/com_ptr.h"
#include "platform/com/dispatch.h"

namespace orvane {

/// The count and the identity of a COM object, which may be aggregated into an outer one.
class ComIdentity {
 public:
  ComIdentity(const ComIdentity&) = delete;
  ComIdentity& operator=(const ComIdentity&) = delete;

  /// Makes the object's interfaces those of `outer`, which holds it through the result.
  /// Counts taken before stay the object's own, so this is for `MakeAggregated` alone.
  ComPtr<IUnknown> AggregateInto(IUnknown* outer);

  /// The `IUnknown` that stands for the whole: the outer object's, or else the object's own.
  IUnknown* ControllingUnknown() const { return controlling_; }

 protected:
  ComIdentity() = default;
  virtual ~ComIdentity() = default;

  /// Answers `QueryInterface` for every identifier but that of `IUnknown`.
  virtual HRESULT FindInterface(const IID& iid, void** object) = 0;

  /// The answer of `FindInterface` when it has found one.
  template <class Interface>
  static HRESULT HandOut(Interface* face, void** object) {
    *object = ComPtr<Interface>(face).Detach();
    return S_OK;
  }

 private:
  class OwnUnknown final : public IUnknown {
   public:
    explicit OwnUnknown(ComIdentity* owner) : owner_(owner) {}
    HRESULT QueryInterface(const IID& iid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;

   private:
    ComIdentity* owner_;
    std::atomic<ULONG> references_ = 0;
  };

  OwnUnknown own_{this};
  IUnknown* controlling_ = &own_;
};

/// The base of a COM class: it counts references and answers for the interfaces listed.
/// A class answers further identifiers by overriding `FindInterface`. Create with `MakeRef`.
template <class First, class... Others>
class ComObject : public First, public Others..., public ComIdentity {
 public:
  HRESULT QueryInterface(const IID& iid, void** object) final {
    return ControllingUnknown()->QueryInterface(iid, object);
  }
  ULONG AddRef() final { return ControllingUnknown()->AddRef(); }
  ULONG Release() final { return ControllingUnknown()->Release(); }

 protected:
  HRESULT FindInterface(const IID& iid, void** object) override {
    if (iid == First::kIid || (std::is_base_of_v<IDispatch, First> && iid == IDispatch::kIid)) {
      return HandOut<First>(this, object);
    }
    const bool found = ((iid == Others::kIid && SUCCEEDED(HandOut<Others>(this, object))) || ...);
    return found ? S_OK : E_NOINTERFACE;
  }
};

template <class T>
struct Aggregated {
  ComPtr<IUnknown> own_unknown;  ///< Keeps the object alive.
  T* object;
};

/// A new object inside `outer`, or on its own when that is null.
template <class T>
Aggregated<T> MakeAggregated(IUnknown* outer) {
  T* object = new T();
  return {object->AggregateInto(outer), object};
}

}  // namespace orvane
