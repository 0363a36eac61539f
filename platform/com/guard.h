#pragma once

#include <exception>
#include <type_traits>

#include "platform/com/hresult.h"

namespace orvane {

/// What `body` returns, or `fallback` when it throws.
template <class Body, class Result = std::invoke_result_t<Body&>>
Result TryOr(std::type_identity_t<Result> fallback, Body&& body) {
  try {
    return body();
  } catch (const std::exception&) {
    return fallback;
  }
}

/// Runs the body of a COM method, which returns its result code, or nothing for `S_OK`.
/// An exception, `std::bad_alloc` too, ends the method with `on_exception`.
template <class Body>
HRESULT Guard(HRESULT on_exception, Body&& body) {
  return TryOr(on_exception, [&]() -> HRESULT {
    if constexpr (std::is_void_v<std::invoke_result_t<Body&>>) {
      body();
      return S_OK;
    } else {
      static_assert(std::is_same_v<std::invoke_result_t<Body&>, HRESULT>);
      return body();
    }
  });
}

}  // namespace orvane
