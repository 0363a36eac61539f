#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "platform/system/types.h"

namespace orvane {

/// A picture of one byte to a pixel, which is an index into its palette.
class CIndexedImage {
 public:
  static constexpr int kBitsPerPixel = 8;
  static constexpr int kColorCount = 1 << kBitsPerPixel;
  using Palette = std::array<COLORREF, kColorCount>;

  /// Both sides are at least 1. Every index starts as 0.
  CIndexedImage(LONG width, LONG height, const Palette& palette)
      : width_(width), height_(height), palette_(palette), indices_(width_ * height) {}

  LONG width() const { return static_cast<LONG>(width_); }
  LONG height() const { return height_; }
  const Palette& palette() const { return palette_; }

  /// The row `y` from the top.
  std::span<BYTE> Row(LONG y) { return {&indices_[width_ * y], width_}; }
  std::span<const BYTE> Row(LONG y) const { return {&indices_[width_ * y], width_}; }

 private:
  std::size_t width_;
  LONG height_;
  Palette palette_;
  std::vector<BYTE> indices_;
};

}  // namespace orvane
