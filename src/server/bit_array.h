#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvane {

/// A fixed number of bits, all clear at first, in which the set ones are found a word at a time.
class CBitArray {
 public:
  explicit CBitArray(std::size_t size) : words_(size / kWordBits + 1), size_(size) {}

  std::size_t size() const { return size_; }

  /// A bit beyond the size is clear.
  bool Test(std::size_t bit) const { return bit < size_ && (words_[bit / kWordBits] & Mask(bit)); }

  /// A bit beyond the size is ignored.
  void Set(std::size_t bit) {
    if (bit < size_) words_[bit / kWordBits] |= Mask(bit);
  }

  /// The first set bit at or after `from`; the size when there is none.
  std::size_t FindNextSet(std::size_t from) const {
    for (; from < size_; from += kWordBits - from % kWordBits) {
      const Word rest = words_[from / kWordBits] >> from % kWordBits;
      if (rest != 0) return from + std::countr_zero(rest);
    }
    return size_;
  }

 private:
  using Word = std::uint64_t;
  static constexpr std::size_t kWordBits = 64;

  static constexpr Word Mask(std::size_t bit) { return Word{1} << bit % kWordBits; }

  std::vector<Word> words_;
  std::size_t size_;
};

}  // namespace orvane
