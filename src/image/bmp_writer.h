#pragma once

#include "image/output_stream.h"
#include "platform/gdi/bitmap.h"

namespace orvane {

/// Writes the bytes of an uncompressed 24-bit .bmp file. False when the stream refuses them.
bool WriteBmpStream(const Bitmap& picture, COutputStream& stream);

}  // namespace orvane
