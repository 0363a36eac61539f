#pragma once

#include <span>
#include <type_traits>
#include <vector>

#include "platform/system/byte_reader.h"

namespace orvane {

/// Builds the bytes of a stored record, value by value.
class ByteWriter {
 public:
  std::span<const BYTE> bytes() const { return bytes_; }
  std::size_t size() const { return bytes_.size(); }

  /// Starts again, keeping the storage.
  void Clear() { bytes_.clear(); }

  /// Appends values little-endian. The type is always named, since it is the layout.
  template <class T>
  void WriteAll(std::span<const std::type_identity_t<T>> values) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (values.empty()) return;
    const std::size_t start = bytes_.size();
    WriteZeros(values.size_bytes());
    std::memcpy(bytes_.data() + start, values.data(), values.size_bytes());
  }

  template <class T>
  void Write(const std::type_identity_t<T>& value) {
    WriteAll<T>({&value, 1});
  }

  template <std::integral T>
  void WriteBigEndian(std::type_identity_t<T> value) {
    Write<T>(ByteSwap(value));
  }

  // Inlined, a series of writes makes GCC 12 report overflows that are none.
  [[gnu::noinline]] void WriteZeros(std::size_t count) { bytes_.resize(bytes_.size() + count); }

 private:
  std::vector<BYTE> bytes_;
};

}  // namespace orvane
