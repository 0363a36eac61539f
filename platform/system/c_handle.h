#pragma once

#include <memory>

namespace orvane {

template <auto kDestroy>
struct CDeleter {
  template <class T>
  void operator()(T* object) const {
    kDestroy(object);
  }
};

/// Owns an object of a C library: `CHandle<sqlite3, sqlite3_close>`.
template <class T, auto kDestroy>
using CHandle = std::unique_ptr<T, CDeleter<kDestroy>>;

}  // namespace orvane
