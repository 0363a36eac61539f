#pragma once

#include "image/indexed_image.h"
#include "image/output_stream.h"

namespace orvane {

/// Writes a PNG with the whole palette and no transparency. False when the stream refuses bytes.
bool WritePngStream(const CIndexedImage& image, COutputStream& stream, bool interlaced);

}  // namespace orvane
