/*
 * Reads a whole file, decodes it as a BMP and hands out a shared picture that cannot be changed.
 */
#include "map/drawers/bitmap_symbol.h"

#include "platform/gdi/bmp_decoder.h"
#include "server/exceptions.h"
#include "server/file.h"

namespace orvane {

std::shared_ptr<const Bitmap> LoadBitmapSymbol(std::string_view path) {
  return std::make_shared<const Bitmap>(*Require(DecodeBmp(CFile::Open(path).ReadAll())));
}

}  // namespace orvane
