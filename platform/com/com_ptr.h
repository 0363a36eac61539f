#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "platform/com/unknown.h"

namespace orvane {

/// Owns one reference to an object that has `AddRef` and `Release`, or nothing.
template <class T>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(std::nullptr_t) {}

  /// Takes a reference of its own.
  ComPtr(T* object) : object_(object) {
    if (object_) object_->AddRef();
  }

  ComPtr(const ComPtr& other) : ComPtr(other.object_) {}
  ComPtr(ComPtr&& other) noexcept : object_(other.Detach()) {}

  template <class U>
  requires std::convertible_to<U*, T*> ComPtr(ComPtr<U> other) : object_(other.Detach()) {}

  ComPtr& operator=(ComPtr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  ~ComPtr() {
    if (object_) object_->Release();
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  friend bool operator==(const ComPtr& a, const T* b) { return a.object_ == b; }
  bool operator==(const ComPtr&) const = default;

  /// Lets go of the object and gives the place for a call's out-parameter.
  T** Receive() {
    *this = nullptr;
    return &object_;
  }
  void** ReceiveVoid() { return reinterpret_cast<void**>(Receive()); }

  /// Hands the reference over to the caller.
  [[nodiscard]] T* Detach() { return std::exchange(object_, nullptr); }

 private:
  T* object_ = nullptr;
};

/// A new reference-counted object.
template <class T, class... Args>
ComPtr<T> MakeRef(Args&&... args) {
  return ComPtr<T>(new T(std::forward<Args>(args)...));
}

/// Another interface of an object; null when it has none, or is null itself.
template <class Interface>
ComPtr<Interface> Query(IUnknown* object, const IID& iid = Interface::kIid) {
  ComPtr<Interface> result;
  if (object) object->QueryInterface(iid, result.ReceiveVoid());
  return result;
}

}  // namespace orvane
