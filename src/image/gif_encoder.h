#pragma once

#include "image/indexed_image.h"
#include "image/output_stream.h"

namespace orvane {

/// Writes a GIF89a with the whole palette and no transparency. False when the stream refuses bytes,
/// or a side of the image is over 65,535.
bool WriteGifStream(const CIndexedImage& image, COutputStream& stream, bool interlaced);

}  // namespace orvane
