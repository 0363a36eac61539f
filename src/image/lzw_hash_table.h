#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/system/types.h"

namespace orvane {

/// The strings that an LZW compressor has given codes to, each a shorter string's code and one more
/// byte. A slot holds that 20-bit key above the 12-bit code. There are twice as many slots as
/// codes, so probes stay short, and all of them fit the processor's first cache.
class CLzwHashTable {
 public:
  using Code = std::uint32_t;
  static constexpr int kCodeBits = 12;

  /// The slots' largest value marks them as empty, so this code is never to be stored.
  static constexpr Code kReservedCode = (1 << kCodeBits) - 1;

  CLzwHashTable() { Clear(); }

  void Clear() { slots_.fill(kEmpty); }

  void Insert(Code prefix, BYTE last, Code code) {
    const std::uint32_t key = Key(prefix, last);
    slots_[Probe(key)] = key << kCodeBits | code;
  }

  std::optional<Code> Lookup(Code prefix, BYTE last) const {
    const std::uint32_t slot = slots_[Probe(Key(prefix, last))];
    if (slot == kEmpty) return std::nullopt;
    return slot & kReservedCode;
  }

 private:
  static constexpr std::uint32_t kSlotCount = 2 << kCodeBits;
  static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;

  static std::uint32_t Key(Code prefix, BYTE last) { return last << kCodeBits | prefix; }

  /// The slot that holds the key, or else the empty one where it belongs. Each lookup waits for the
  /// prefix that the last one gave, so only the byte, which is known early, is scrambled.
  std::uint32_t Probe(std::uint32_t key) const {
    constexpr std::uint32_t kScrambler = 5063;  // The slot count over the golden ratio.
    std::uint32_t index = ((key >> kCodeBits) * kScrambler ^ key << 1) % kSlotCount;
    while (slots_[index] >> kCodeBits != key && slots_[index] != kEmpty) {
      index = (index + 1) % kSlotCount;
    }
    return index;
  }

  std::array<std::uint32_t, kSlotCount> slots_;
};

}  // namespace orvane
