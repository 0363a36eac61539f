/*
 * Holds the drawing surface and turns it into an encoded image. Both save methods check `CanSave`,
 * then pass the pixels and settings to `Encode`, which picks the writer by format.
 * `ImageToVariant` goes through `SaveToStream` with a stream in memory, so it inherits the switch
 * from BMP to JPEG. `TryOr` turns exceptions on these paths into false.
 */
#include "image/map_image.h"

#include "image/bmp_writer.h"
#include "image/file_output_stream.h"
#include "image/gif_encoder.h"
#include "image/jpeg_writer.h"
#include "image/mem_output_stream.h"
#include "image/png_writer.h"
#include "image/quantizer.h"
#include "platform/com/guard.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/drawing.h"

namespace orvane {
namespace {

bool Encode(const Bitmap& picture, const ImageSettings& settings, COutputStream& stream) {
  switch (settings.format) {
    case mcBMP:
      return WriteBmpStream(picture, stream);
    case mcJPEG:
      return WriteJpegStream(picture, stream, settings.jpeg_quality, settings.jpeg_resolution);
    // PNG and GIF take palette indices, so the picture is first reduced to at most 256 colours;
    // BMP and JPEG get the full pixels.
    case mcPNG:
      return WritePngStream(QuantizeToPalette(picture), stream, settings.interlaced);
    case mcGIF:
      return WriteGifStream(QuantizeToPalette(picture), stream, settings.interlaced);
  }
  return false;
}

}  // namespace

bool CMapImage::Create(LONG width, LONG height, COLORREF background) {
  if (width < 1 || height < 1) return false;
  // The surface is made in the colour: it is not filled a second time.
  return TryOr(false, [&] { return surface_.Create(width, height, background); });
}

void CMapImage::Fill(COLORREF color) {
  if (HasSurface()) FillSolidRect(GetDC(), surface_.GetBits()->bounds(), color);
}

void CMapImage::AlphaBlendTo(HDC dc, const RECT& target, BYTE alpha) const {
  if (HasSurface()) AlphaBlend(dc, target, *surface_.GetBits(), alpha);
}

bool CMapImage::SaveToFile(std::string_view path) const {
  if (!CanSave()) return false;
  return TryOr(false, [&] {
    CFileOutputStream file(path);
    if (!Encode(*surface_.GetBits(), settings_, file)) return false;
    // Reached only when the whole image was encoded: a refused write returns before it.
    file.Commit();
    return true;
  });
}

bool CMapImage::SaveToStream(COutputStream& stream) const {
  if (!CanSave()) return false;
  ImageSettings settings = settings_;
  // Changes the copy only, so a later `SaveToFile` still writes BMP.
  if (settings.format == mcBMP) settings.format = mcJPEG;
  return TryOr(false, [&] { return Encode(*surface_.GetBits(), settings, stream); }) &&
         stream.Flush();
}

bool CMapImage::CanSave() const {
  // The range test counts on the four formats having consecutive values from `mcBMP` to `mcGIF`.
  return HasSurface() && settings_.format >= mcBMP && settings_.format <= mcGIF;
}

bool ImageToVariant(const CMapImage& image, VARIANT& out) {
  // Cleared before anything can fail, so an early return leaves it empty.
  VariantClear(&out);
  CMemOutputStream stream;
  if (!image.SaveToStream(stream)) return false;
  return TryOr(false, [&] {
    out = Variant::Bytes(stream.bytes()).Detach();
    return true;
  });
}

}  // namespace orvane
