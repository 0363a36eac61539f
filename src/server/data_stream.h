#pragma once

#include <cstdint>
#include <span>

#include "platform/system/types.h"
#include "server/exceptions.h"

namespace orvane {

/// Bytes that are read in order, from a file or from memory.
class CDataStream {
 public:
  /// Fills the buffer and gives the number of bytes read, which is smaller only at the end.
  virtual std::size_t Read(std::span<BYTE> buffer) = 0;

  /// The bytes left to read: what a stored size is held against before memory is taken for it.
  virtual std::uint64_t GetRemaining() const = 0;

  /// Throws `CArchiveException` when the stream ends too early.
  void ReadExactly(std::span<BYTE> buffer) {
    if (Read(buffer) != buffer.size()) throw CArchiveException();
  }

 protected:
  ~CDataStream() = default;
};

}  // namespace orvane
