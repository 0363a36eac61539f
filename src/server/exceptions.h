#pragma once

#include <exception>
#include <type_traits>

namespace orvane {

/// The base of the engine's failures. Memory that runs out is `std::bad_alloc`; `Guard` and
/// `TryOr` catch both.
class CException : public std::exception {};

/// The ordinary failure: a bad argument, malformed data, a step that did not succeed.
class CUserException : public CException {};

/// A file operation failed.
class CFileException : public CException {};

/// Stored data is malformed: too short, a bad magic, an impossible position.
class CArchiveException : public CException {};

/// What `body` returns, or `fallback` when it finds its data malformed, which they stay. Any other
/// failure, of the system or of memory, may pass: it is thrown on, so that no one keeps its result.
template <class Body, class Result = std::invoke_result_t<Body&>>
Result UnlessMalformed(std::type_identity_t<Result> fallback, Body&& body) {
  try {
    return body();
  } catch (const CArchiveException&) {
    return fallback;
  } catch (const CUserException&) {
    return fallback;
  }
}

/// Throws `CUserException` unless `value` is true, holds a value or points to one; else returns it.
template <class T>
T Require(T value) {
  if (!value) throw CUserException();
  return value;
}

}  // namespace orvane
