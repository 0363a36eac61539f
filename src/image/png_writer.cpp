#include "image/png_writer.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>

namespace orvane {
namespace {

/// One encoding. libpng reports an error by a long jump back into `Write`, so the functions below
/// that one hold nothing with a destructor: whatever needs releasing is a member.
class CPngWriter {
 public:
  CPngWriter()
      : png_(png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning)),
        info_(png_create_info_struct(png_)) {}
  CPngWriter(const CPngWriter&) = delete;
  CPngWriter& operator=(const CPngWriter&) = delete;
  ~CPngWriter() { png_destroy_write_struct(&png_, &info_); }

  bool Write(const CIndexedImage& image, COutputStream& stream, bool interlaced) {
    if (!info_) return false;
    if (setjmp(png_jmpbuf(png_))) return false;
    png_set_write_fn(png_, &stream, PngWriteCallback, PngFlushCallback);
    png_set_compression_level(png_, kCompressionLevel);
    WriteHeader(image, interlaced);
    WriteRows(image);
    png_write_end(png_, nullptr);
    return true;
  }

 private:
  /// On maps this saves a third to half the time of zlib's default, 6, for slightly larger files.
  static constexpr int kCompressionLevel = 5;

  // The library's own handlers would print to the host's standard error.
  static void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
  static void OnWarning(png_structp, png_const_charp) {}

  static COutputStream& StreamOf(png_structp png) {
    return *static_cast<COutputStream*>(png_get_io_ptr(png));
  }

  static void PngWriteCallback(png_structp png, png_bytep bytes, std::size_t count) {
    if (!StreamOf(png).Write({bytes, count})) png_error(png, "Write Error");
  }

  static void PngFlushCallback(png_structp png) {
    if (!StreamOf(png).Flush()) png_error(png, "Write Error");
  }

  void WriteHeader(const CIndexedImage& image, bool interlaced) {
    png_set_user_limits(png_, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_set_IHDR(png_, info_, image.width(), image.height(), CIndexedImage::kBitsPerPixel,
                 PNG_COLOR_TYPE_PALETTE, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    std::array<png_color, CIndexedImage::kColorCount> palette;
    std::ranges::transform(image.palette(), palette.begin(), [](COLORREF color) {
      return png_color{GetRValue(color), GetGValue(color), GetBValue(color)};
    });
    png_set_PLTE(png_, info_, palette.data(), palette.size());
    png_write_info(png_, info_);
  }

  /// Each pass is given every row whole, and takes the pixels that belong to it.
  void WriteRows(const CIndexedImage& image) {
    for (int passes = png_set_interlace_handling(png_); passes > 0; --passes) {
      for (LONG y = 0; y < image.height(); ++y) png_write_row(png_, image.Row(y).data());
    }
  }

  png_structp png_;
  png_infop info_;
};

}  // namespace

bool WritePngStream(const CIndexedImage& image, COutputStream& stream, bool interlaced) {
  return CPngWriter().Write(image, stream, interlaced);
}

}  // namespace orvane
