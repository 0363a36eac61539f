#pragma once

#include <string_view>

#include "image/dib_section.h"
#include "image/output_stream.h"
#include "platform/com/variant.h"
#include "typelib/enumerations.h"

namespace orvane {

/// How a canvas is encoded.
struct ImageSettings {
  ImageFormat format = mcJPEG;

  /// 1 to 100; any other value stands for 85.
  LONG jpeg_quality = 80;

  /// The dots per inch that a JPEG states; none unless positive.
  LONG jpeg_resolution = -1;

  /// For PNG and GIF.
  bool interlaced = false;
};

/// The canvas: a surface that exists for the length of one drawing, and output settings that
/// outlive it. Without a surface every operation does nothing, and answers false.
class CMapImage {
 public:
  static constexpr COLORREF kBlank = RGB(255, 255, 255);

  /// Makes a new surface, filled with `background`. A side below 1 changes nothing; a size that
  /// cannot be allocated leaves the canvas without a surface.
  bool Create(LONG width, LONG height, COLORREF background = kBlank);

  /// Releases the surface and keeps the settings.
  void Destroy() { surface_.Destroy(); }

  bool HasSurface() const { return surface_.GetBits() != nullptr; }

  /// What the drawers paint on; `HDC{}` without a surface.
  HDC GetDC() const { return surface_.GetDC(); }

  ImageSettings& settings() { return settings_; }
  const ImageSettings& settings() const { return settings_; }

  void Fill(COLORREF color);

  /// Blends the whole canvas onto `target`: an `alpha` of 0 leaves that as it is, 255 covers it.
  void AlphaBlendTo(HDC dc, const RECT& target, BYTE alpha) const;

  /// A failure leaves no part of an image behind.
  bool SaveToFile(std::string_view path) const;

  /// BMP exists only as a file: a stream receives JPEG in its place.
  bool SaveToStream(COutputStream& stream) const;

 private:
  bool CanSave() const;

  CDibSection surface_;
  ImageSettings settings_;
};

/// Replaces what `out` holds with the bytes that `SaveToStream` gives, as `VT_ARRAY | VT_UI1`.
/// On failure it is left empty.
bool ImageToVariant(const CMapImage& image, VARIANT& out);

}  // namespace orvane
