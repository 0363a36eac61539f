#include "platform/gdi/bitmap.h"

#include <limits>

namespace orvane {

std::optional<Bitmap> Bitmap::Create(LONG width, LONG height) {
  constexpr std::size_t kMaxBytes = std::numeric_limits<LONG>::max();
  if (width < 1 || height < 1 || Stride(width) > kMaxBytes / height) return std::nullopt;
  Bitmap bitmap;
  bitmap.width_ = width;
  bitmap.height_ = height;
  bitmap.bits_.reset(static_cast<BYTE*>(std::calloc(height, Stride(width))));
  if (!bitmap.bits_) return std::nullopt;
  return bitmap;
}

}  // namespace orvane
