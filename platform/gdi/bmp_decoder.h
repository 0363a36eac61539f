#pragma once

#include <optional>
#include <span>

#include "platform/gdi/bitmap.h"
#include "platform/system/types.h"

namespace orvane {

/// The picture in the bytes of a .bmp file: 1, 4, 8, 16, 24 or 32 bits to a pixel, or run-length
/// encoded. None when they are no such file, or hold less than its header claims.
std::optional<Bitmap> DecodeBmp(std::span<const BYTE> file);

}  // namespace orvane
