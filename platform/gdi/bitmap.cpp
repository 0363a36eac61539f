#include "platform/gdi/bitmap.h"

#include <algorithm>
#include <limits>

namespace orvane {

std::optional<Bitmap> Bitmap::Create(LONG width, LONG height, COLORREF color) {
  constexpr std::size_t kMaxBytes = std::numeric_limits<LONG>::max();
  if (width < 1 || height < 1 || Stride(width) > kMaxBytes / height) return std::nullopt;
  Bitmap bitmap;
  bitmap.width_ = width;
  bitmap.height_ = height;
  const std::size_t stride = Stride(width);
  const bool black = (color & 0xFFFFFF) == 0;
  // Another colour is written once, not over zeros: a map's canvas is filled this way.
  bitmap.bits_.reset(static_cast<BYTE*>(black ? std::calloc(height, stride)
                                              : std::malloc(std::size_t{stride} * height)));
  if (!bitmap.bits_) return std::nullopt;
  if (!black) {
    const std::span<BYTE> first(bitmap.bits_.get(), stride);
    for (LONG x = 0; x < width; ++x) bitmap.SetPixel(x, height - 1, color);
    std::fill(first.begin() + kBytesPerPixel * width, first.end(), BYTE{0});
    for (LONG y = 1; y < height; ++y) std::ranges::copy(first, bitmap.bits_.get() + stride * y);
  }
  return bitmap;
}

}  // namespace orvane
