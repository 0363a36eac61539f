/*
 * Packs the positions into 64-bit words, so that a union or an intersection handles 64 labels at a
 * time. First and ForEach both go upwards, which makes the lowest position the earliest label.
 * Positions must stay below `kCapacity`, as no method checks them.
 */
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace orvane {

/// Some of the labels of one batch, by their positions in it.
class CLabelSet {
 public:
  static constexpr std::size_t kCapacity = 256;

  void Insert(std::size_t label) { words_[label / kWordBits] |= Bit(label); }
  void Erase(std::size_t label) { words_[label / kWordBits] &= ~Bit(label); }

  std::optional<std::size_t> First() const {
    for (std::size_t i = 0; i < words_.size(); ++i) {
      if (words_[i]) return i * kWordBits + std::countr_zero(words_[i]);
    }
    return std::nullopt;
  }

  template <class Visit>
  void ForEach(Visit visit) const {
    for (std::size_t i = 0; i < words_.size(); ++i) {
      // Clears the lowest set bit each time: 0b1100 visits bit 2, becomes 0b1000, visits bit 3 and
      // ends. `rest` is a copy, so a visit may change this word without disturbing the walk
      // through it.
      for (std::uint64_t rest = words_[i]; rest; rest &= rest - 1) {
        visit(i * kWordBits + std::countr_zero(rest));
      }
    }
  }

  friend CLabelSet operator|(CLabelSet a, const CLabelSet& b) {
    for (std::size_t i = 0; i < a.words_.size(); ++i) a.words_[i] |= b.words_[i];
    return a;
  }

  friend CLabelSet operator&(CLabelSet a, const CLabelSet& b) {
    for (std::size_t i = 0; i < a.words_.size(); ++i) a.words_[i] &= b.words_[i];
    return a;
  }

 private:
  static constexpr std::size_t kWordBits = 64;
  static constexpr std::uint64_t Bit(std::size_t label) {
    // `%` binds tighter than `<<`: label 70 gives bit 6, in word 1.
    return std::uint64_t{1} << label % kWordBits;
  }

  std::array<std::uint64_t, kCapacity / kWordBits> words_{};
};

}  // namespace orvane
