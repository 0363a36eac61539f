#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc_state.h"
#include "platform/system/types.h"

namespace orvane {

/// A colour with its mix mode: the bits of a pixel that it keeps and the bits that it sets.
/// Applying an ink twice is the same as applying it once, so the rasterisers are free to overlap.
class Ink {
 public:
  /// Leaves every pixel as it is.
  Ink() = default;

  explicit Ink(COLORREF color, MixMode mode = R2_COPYPEN) {
    const DWORD stored = GetBValue(color) | GetGValue(color) << 8 | GetRValue(color) << 16;
    keep_ = mode == R2_MASKPEN ? stored : mode == R2_MERGEPEN ? kAllBits : 0;
    set_ = mode == R2_MASKPEN ? 0 : stored;
  }

  friend bool operator==(const Ink&, const Ink&) = default;

  bool IsOpaque() const { return keep_ == 0; }
  bool IsInvisible() const { return keep_ == kAllBits && set_ == 0; }

  /// `Apply` for an ink that is known to be opaque.
  void Put(BYTE* pixel) const { Store(pixel, set_); }

  void Apply(BYTE* pixel) const {
    Store(pixel, ((pixel[0] | pixel[1] << 8 | pixel[2] << 16) & keep_) | set_);
  }

  /// Applies the ink to `count` pixels of a row.
  void Fill(BYTE* pixel, std::size_t count) const {
    const Ink ink = *this;  // A copy, which the writes to the pixels cannot alias.
    if (!ink.IsOpaque()) {
      for (; count > 0; --count, pixel += kPixel) ink.Apply(pixel);
    } else if (count >= kBlock) {
      ink.PutBlocks(pixel, count);
    } else {
      for (; count > 0; --count, pixel += kPixel) ink.Put(pixel);
    }
  }

  /// Mixes an opaque ink into a pixel, of which it covers `coverage` / 255.
  void Blend(BYTE* pixel, BYTE coverage) const {
    for (std::size_t i = 0; i < kPixel; ++i) {
      pixel[i] = Mix(pixel[i], static_cast<BYTE>(set_ >> 8 * i), coverage);
    }
  }

  /// The nearest value to `alpha` / 255 of the way from `below` to `above`.
  static BYTE Mix(BYTE below, BYTE above, BYTE alpha) {
    const auto sum = static_cast<WORD>(above * alpha + below * (255 - alpha) + 128);
    return static_cast<BYTE>(static_cast<WORD>(sum + (sum >> 8)) >> 8);
  }

 private:
  static constexpr DWORD kAllBits = 0xFFFFFF;
  static constexpr std::size_t kPixel = Bitmap::kBytesPerPixel;
  /// The pixels that make up three 64-bit words.
  static constexpr std::size_t kBlock = 8;

  static void Store(BYTE* pixel, DWORD value) {
    const auto low = static_cast<WORD>(value);
    std::memcpy(pixel, &low, sizeof low);
    pixel[2] = static_cast<BYTE>(value >> 16);
  }

  /// The last block overlaps the one before it.
  void PutBlocks(BYTE* pixel, std::size_t count) const {
    const std::uint64_t c = set_;
    const std::uint64_t block[] = {c | c << 24 | c << 48, c >> 16 | c << 8 | c << 32 | c << 56,
                                   c >> 8 | c << 16 | c << 40};
    BYTE* const last = pixel + (count - kBlock) * kPixel;
    for (; pixel < last; pixel += sizeof block) std::memcpy(pixel, block, sizeof block);
    std::memcpy(last, block, sizeof block);
  }

  DWORD keep_ = kAllBits;
  DWORD set_ = 0;
};

}  // namespace orvane
