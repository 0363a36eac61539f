#pragma once

#include "platform/com/dispatch_object.h"
#include "platform/com/error_info.h"
#include "platform/com/marshal.h"
#include "platform/com/results.h"
#include "server/error_report.h"
#include "server/module_lock.h"

namespace orvane {

/// The base of the library's public classes. A class names its description, its dual interface
/// and any further interfaces; counting, `QueryInterface` and `IDispatch` are written here.
///
/// Results are made with `MakeRef` or `ReturnNew`. A private interface that is not simply a base
/// class is answered in an override of `FindInterface`, which leaves the rest to this one.
template <const ClassInfo& kInfo, class Dual, class... Others>
class CServerObject : public DispatchObject<Dual, Others...> {
 public:
  static constexpr const ClassInfo& kClass = kInfo;

  /// The last step of creation through a class factory.
  HRESULT AggregateMarshaler() {
    return CoCreateFreeThreadedMarshaler(this->ControllingUnknown(), marshaler_.Receive());
  }

 protected:
  HRESULT FindInterface(const IID& iid, void** object) override {
    if (iid == kInfo.clsid) return this->template HandOut<Dual>(this, object);
    if (iid == IMarshal::kIid && marshaler_) return marshaler_->QueryInterface(iid, object);
    return DispatchObject<Dual, Others...>::FindInterface(iid, object);
  }

  /// Sets the error information that a script sees, and returns `result`.
  static HRESULT Error(std::u16string_view description, HRESULT result) {
    return ReportError(kInfo, description, result);
  }

 private:
  CModuleLock module_lock_;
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
/// Only we ask for a class identifier as if it were an interface's, and only we answer.
template <class T>
ComPtr<T> QueryImplementation(IUnknown* object) {
  return static_cast<T*>(Query<IDispatch>(object, T::kClass.clsid).get());
}

}  // namespace orvane
