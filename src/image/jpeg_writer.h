#pragma once

#include "image/output_stream.h"
#include "platform/gdi/bitmap.h"

namespace orvane {

/// Writes a baseline JPEG. A `quality` outside 1 to 100 stands for 85, and a `resolution`, in dots
/// per inch, is stated only when positive, and at most as 65,535. False when the stream refuses
/// bytes, or a side of the picture is over 65,500.
bool WriteJpegStream(const Bitmap& picture, COutputStream& stream, LONG quality, LONG resolution);

}  // namespace orvane
