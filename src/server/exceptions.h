#pragma once

#include <exception>
#include <new>
#include <type_traits>

#include "platform/system/transient_error.h"

namespace orvane {

/// The base of the engine's failures. Memory that runs out is `std::bad_alloc`; `Guard` and
/// `TryOr` catch both.
class CException : public std::exception {};

/// The ordinary failure: a bad argument, malformed data, a step that did not succeed.
class CUserException : public CException {};

/// A file operation failed, for the reason that the system's error number gives.
class CFileException : public CException {
 public:
  explicit CFileException(int error) : error_(error) {}

  int error() const { return error_; }

 private:
  int error_;
};

/// Stored data is malformed: too short, a bad magic, an impossible position.
class CArchiveException : public CException {};

/// Whether the failure that is being handled lasts until its file or folder changes: malformed
/// data, and a file that cannot be opened for a reason that does not pass by itself (`EACCES`,
/// `ENOENT`, `ENOTDIR`, `ELOOP`). Memory and descriptors that ran out, a call cut short, a device
/// that failed once, may pass. Only inside a `catch`.
inline bool FailureLasts() {
  try {
    throw;
  } catch (const CFileException& failure) {
    return !IsTransientError(failure.error());
  } catch (const CArchiveException&) {
    return true;
  } catch (const CUserException&) {
    return true;
  } catch (...) {
    return false;
  }
}

/// What `body` returns, or `fallback` after a failure that lasts, which no new attempt mends. One
/// that may pass is thrown on, so that no one keeps its result and the next look tries again.
template <class Body, class Result = std::invoke_result_t<Body&>>
Result UnlessLasting(std::type_identity_t<Result> fallback, Body&& body) {
  try {
    return body();
  } catch (...) {
    if (FailureLasts()) return fallback;
    throw;
  }
}

/// Throws `CUserException` unless `value` is true, holds a value or points to one; else returns it.
template <class T>
T Require(T value) {
  if (!value) throw CUserException();
  return value;
}

}  // namespace orvane
