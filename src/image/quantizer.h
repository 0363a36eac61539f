#pragma once

#include "image/indexed_image.h"
#include "platform/gdi/bitmap.h"

namespace orvane {

/// Reduces a picture to at most 256 colours chosen for it by median cut, without dithering. The
/// entries of the palette that are left over are black.
///
/// Colours are taken as the centres of their cells (`ColorCell`), so even a picture of few colours
/// shifts a little: white becomes 252, 254, 252.
CIndexedImage QuantizeToPalette(const Bitmap& picture);

}  // namespace orvane
