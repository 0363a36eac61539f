#pragma once

#include <string>
#include <string_view>

#include "platform/com/variant.h"
#include "platform/gdi/bitmap.h"

// Reads back what a map or a legend has written, to be looked at with tests/support/pictures.h.
// Only BMP keeps every colour as it was drawn. Each function throws when it is given no image.

namespace orvane::test {

/// The pixels of a BMP, JPEG, PNG or GIF, told apart by the first bytes.
Bitmap DecodeImage(std::string_view bytes);

/// Of a byte array, such as the `Image` property gives.
Bitmap DecodeImage(const VARIANT& bytes);

Bitmap DecodeImageFile(const std::string& path);

/// What a colour becomes in a PNG or GIF that has no more than 256.
constexpr COLORREF Quantized(COLORREF color) {
  return (color & RGB(0xF8, 0xFC, 0xF8)) | RGB(4, 2, 4);
}

}  // namespace orvane::test
