#pragma once

#include "platform/com/dispatch_object.h"
#include "platform/com/error_info.h"
#include "platform/com/marshal.h"
#include "platform/com/results.h"
#include "platform/com/type_library.h"
#include "server/error_report.h"
#include "server/module_lock.h"

namespace orvane {

/// Private: the interface through which the library finds its own object behind an interface
/// pointer. Every object of its classes answers it; a class identifier is no interface's.
inline constexpr IID IID_IServerObject = Guid("{73FAF265-7763-42EA-84A4-FE5AF281BD7F}");

struct IServerObject : IUnknown {
  static constexpr IID kIid = IID_IServerObject;
  /// The row of the class table that the object is of.
  virtual const ClassInfo& Class() = 0;
  /// The object's dual interface, uncounted.
  virtual IDispatch* Object() = 0;
};

/// The face that an object shows for `IID_IServerObject`: a part of it, counted with it. It is a
/// member rather than a base, so that the object stays one `IUnknown` to the compiler.
class CServerFace final : public IServerObject {
 public:
  CServerFace(const ClassInfo& info, IDispatch* owner) : info_(info), owner_(owner) {}
  HRESULT QueryInterface(const IID& iid, void** object) override {
    return owner_->QueryInterface(iid, object);
  }
  ULONG AddRef() override { return owner_->AddRef(); }
  ULONG Release() override { return owner_->Release(); }
  const ClassInfo& Class() override { return info_; }
  IDispatch* Object() override { return owner_; }

 private:
  const ClassInfo& info_;
  IDispatch* owner_;
};

/// The base of the library's public classes. A class names its description, its dual interface
/// and any further interfaces; counting, `QueryInterface` and `IDispatch` are written here.
///
/// Results are made with `MakeRef` or `ReturnNew`. A private interface that is not simply a base
/// class is answered in an override of `FindInterface`, which leaves the rest to this one.
template <const ClassInfo& kInfo, class Dual, class... Others>
class CServerObject : public DispatchObject<Dual, Others...> {
 public:
  static constexpr const ClassInfo& kClass = kInfo;
  using Interface = Dual;

  /// The last step of creation through a class factory.
  HRESULT AggregateMarshaler() {
    return CoCreateFreeThreadedMarshaler(this->ControllingUnknown(), marshaler_.Receive());
  }

 protected:
  HRESULT FindInterface(const IID& iid, void** object) override {
    if (iid == IServerObject::kIid) return this->HandOut(&face_, object);
    if (iid == IMarshal::kIid && marshaler_) return marshaler_->QueryInterface(iid, object);
    return DispatchObject<Dual, Others...>::FindInterface(iid, object);
  }

  /// Sets the error information that a script sees, and returns `result`.
  static HRESULT Error(std::u16string_view description, HRESULT result) {
    return ReportError(kInfo, description, result);
  }

 private:
  CModuleLock module_lock_;
  CServerFace face_{kInfo, static_cast<Dual*>(this)};
  ComPtr<IUnknown> marshaler_;
};

/// Listed among a class's interfaces, it tells callers that `Dual` reports error information.
template <class Dual>
struct CSupportErrorInfo : ISupportErrorInfo {
  HRESULT InterfaceSupportsErrorInfo(const IID& iid) final {
    return iid == Dual::kIid ? S_OK : S_FALSE;
  }
};

/// The object of our class `T` behind an interface; null for null and for any other object.
/// The class's record is compared, not its identifier: another copy of this library in the
/// process (a plug-in may bring one) makes objects of the same class identifier, whose layout and
/// state are its own.
template <class T>
ComPtr<T> QueryImplementation(IUnknown* object) {
  const auto ours = Query<IServerObject>(object);
  if (!ours || &ours->Class() != &T::kClass) return nullptr;
  return static_cast<T*>(static_cast<typename T::Interface*>(ours->Object()));
}

}  // namespace orvane
