#pragma once

#include <exception>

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

/// Throws `CUserException` unless `value` is true, holds a value or points to one; else returns it.
template <class T>
T Require(T value) {
  if (!value) throw CUserException();
  return value;
}

}  // namespace orvane
