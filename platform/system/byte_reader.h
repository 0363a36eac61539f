#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "platform/system/types.h"

namespace orvane {

static_assert(std::endian::native == std::endian::little, "stored values are read in place");

template <std::integral T>
constexpr T ByteSwap(T value) {
  auto bytes = std::bit_cast<std::array<BYTE, sizeof(T)>>(value);
  std::ranges::reverse(bytes);
  return std::bit_cast<T>(bytes);
}

inline std::span<const BYTE> AsBytes(std::string_view text) {
  return {reinterpret_cast<const BYTE*>(text.data()), text.size()};
}

inline std::string_view AsText(std::span<const BYTE> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Reads bytes that came from outside. Whatever would pass their end throws `std::out_of_range`.
class ByteReader {
 public:
  explicit ByteReader(std::span<const BYTE> bytes) : bytes_(bytes) {}

  std::size_t position() const { return position_; }
  std::size_t remaining() const { return bytes_.size() - position_; }

  void Seek(std::size_t position) {
    if (position > bytes_.size()) Fail();
    position_ = position;
  }

  void Skip(std::size_t count) { Take(count); }

  /// The next `count` bytes, not copied.
  std::span<const BYTE> Take(std::size_t count) {
    if (count > remaining()) Fail();
    position_ += count;
    return bytes_.subspan(position_ - count, count);
  }

  /// The next value, stored little-endian at any alignment.
  template <class T>
  T Read() {
    static_assert(std::is_trivially_copyable_v<T>);
    T value;
    std::memcpy(&value, Take(sizeof(T)).data(), sizeof(T));
    return value;
  }

  template <std::integral T>
  T ReadBigEndian() {
    return ByteSwap(Read<T>());
  }

  /// A stored count, once it is known that so many items of `item_size` bytes remain.
  std::size_t CheckCount(std::int64_t count, std::size_t item_size) const {
    if (count < 0 || static_cast<std::size_t>(count) > remaining() / item_size) Fail();
    return static_cast<std::size_t>(count);
  }

 private:
  [[noreturn]] static void Fail() { throw std::out_of_range("unexpected end of data"); }

  std::span<const BYTE> bytes_;
  std::size_t position_ = 0;
};

}  // namespace orvane
