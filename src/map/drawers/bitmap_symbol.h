#pragma once

#include <memory>
#include <string_view>

#include "platform/gdi/bitmap.h"

namespace orvane {

/// The picture in a .bmp file; never null. Throws a `CException` when there is none to be had.
std::shared_ptr<const Bitmap> LoadBitmapSymbol(std::string_view path);

}  // namespace orvane
