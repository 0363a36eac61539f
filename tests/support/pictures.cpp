/*
 * Prepares surfaces for drawing and examines the resulting pixels, as a sketch, a count or a
 * bounding box. The examining functions visit every pixel through `GetPixel`, from the top row
 * down, and compare exact colours, so a slightly blended edge counts as another colour.
 */
#include "tests/support/pictures.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

#include "platform/gdi/dc_state.h"
#include "platform/gdi/drawing.h"
#include "platform/system/rect.h"

namespace orvane::test {
namespace {

char LetterOf(COLORREF color) {
  switch (color) {
    case kWhite:
      return '.';
    case kBlack:
      return '#';
    case kRed:
      return 'r';
    case kGreen:
      return 'g';
    case kBlue:
      return 'b';
    default:
      return '?';
  }
}

}  // namespace

MemoryDC WhiteSurface(LONG width, LONG height) {
  MemoryDC surface = MemoryDC::Create(width, height).value();
  FillSolidRect(surface.handle(), surface.bitmap().bounds(), kWhite);
  // Keeps text and hatches from filling their gaps with the background colour.
  SetBkMode(surface.handle(), TRANSPARENT);
  return surface;
}

Bitmap DecodePng(std::string_view bytes) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    throw std::runtime_error(image.message);
  }
  // The header has been read by now, so the size is known; the pixels are converted to this format
  // when the reading is finished.
  image.format = PNG_FORMAT_BGR;
  Bitmap picture = Bitmap::Create(image.width, image.height).value();
  // For rows stored from the bottom up libpng takes a negative stride, together with the lowest
  // address of the buffer, here that of the bottom row.
  const auto bottom_up_stride = -static_cast<png_int_32>(picture.stride());
  BYTE* const bottom_row = picture.Row(picture.height() - 1).data();
  if (!png_image_finish_read(&image, nullptr, bottom_row, bottom_up_stride, nullptr)) {
    throw std::runtime_error(image.message);
  }
  return picture;
}

Sketch SketchOf(const Bitmap& picture) {
  Sketch sketch(picture.height());
  for (LONG y = 0; y < picture.height(); ++y) {
    for (LONG x = 0; x < picture.width(); ++x) sketch[y] += LetterOf(picture.GetPixel(x, y));
  }
  return sketch;
}

int CountPixels(const Bitmap& picture, COLORREF color) {
  int count = 0;
  for (LONG y = 0; y < picture.height(); ++y) {
    for (LONG x = 0; x < picture.width(); ++x) count += picture.GetPixel(x, y) == color;
  }
  return count;
}

RECT PaintedBounds(const Bitmap& picture, std::optional<COLORREF> color) {
  // Starts inside out, so that the first match sets every side: a lone pixel at (3, 2) gives {3,
  // 2, 4, 3}, with right and bottom exclusive.
  RECT bounds{picture.width(), picture.height(), 0, 0};
  for (LONG y = 0; y < picture.height(); ++y) {
    for (LONG x = 0; x < picture.width(); ++x) {
      if (color ? picture.GetPixel(x, y) != color : picture.GetPixel(x, y) == kWhite) continue;
      // The bottom needs no `max`, since `y` never decreases.
      bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1),
                y + 1};
    }
  }
  // Without a match the box is still inside out, which counts as empty.
  return IsRectEmpty(bounds) ? RECT{} : bounds;
}

}  // namespace orvane::test
