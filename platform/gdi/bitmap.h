#pragma once

#include <cstddef>
#include <cstdlib>
#include <optional>
#include <span>

#include "platform/system/c_handle.h"
#include "platform/system/types.h"

namespace orvane {

/// A picture of at least one pixel. Its rows are stored bottom-up, three bytes to a pixel (blue,
/// green, red), each row padded with zeros to a multiple of four bytes.
class Bitmap {
 public:
  static constexpr std::size_t kBytesPerPixel = 3;

  /// A picture of one colour, black unless another is given. None when a side is below 1, or the
  /// pixels would take 2 GiB or more, or there is no memory for them.
  static std::optional<Bitmap> Create(LONG width, LONG height, COLORREF color = RGB(0, 0, 0));

  LONG width() const { return width_; }
  LONG height() const { return height_; }
  RECT bounds() const { return {0, 0, width_, height_}; }

  /// The bytes from one row to the next.
  std::size_t stride() const { return Stride(width_); }

  /// All rows as they lie in memory.
  std::span<const BYTE> bits() const { return {bits_.get(), stride() * height_}; }

  /// The pixels of the row `y` from the top, without the padding.
  std::span<BYTE> Row(LONG y) { return {RowStart(y), kBytesPerPixel * width_}; }
  std::span<const BYTE> Row(LONG y) const { return {RowStart(y), kBytesPerPixel * width_}; }

  /// The pixel must lie within the bounds.
  COLORREF GetPixel(LONG x, LONG y) const {
    const BYTE* pixel = RowStart(y) + kBytesPerPixel * x;
    return RGB(pixel[2], pixel[1], pixel[0]);
  }

  /// The pixel must lie within the bounds.
  void SetPixel(LONG x, LONG y, COLORREF color) {
    BYTE* pixel = RowStart(y) + kBytesPerPixel * x;
    pixel[0] = GetBValue(color);
    pixel[1] = GetGValue(color);
    pixel[2] = GetRValue(color);
  }

 private:
  static void Free(BYTE* bits) { std::free(bits); }
  static std::size_t Stride(LONG width) { return (kBytesPerPixel * width + 3) / 4 * 4; }

  Bitmap() = default;
  BYTE* RowStart(LONG y) const { return bits_.get() + stride() * (height_ - 1 - y); }

  LONG width_ = 0;
  LONG height_ = 0;
  CHandle<BYTE, &Bitmap::Free> bits_;
};

}  // namespace orvane
