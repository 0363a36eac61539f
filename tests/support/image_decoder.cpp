/*
 * Picks a decoder by the first bytes and turns the image into a `Bitmap`. JPEG and GIF are decoded
 * here, by libjpeg and giflib, while BMP and PNG go to decoders elsewhere. The overloads for byte
 * arrays and files only fetch the bytes and end in the same choice.
 */
#include "tests/support/image_decoder.h"

#include <gif_lib.h>

#include <csetjmp>
#include <cstdio>  // Before jpeglib.h, which uses FILE without declaring it.
#include <optional>
#include <span>
#include <stdexcept>

// clang-format off
#include <jpeglib.h>
// clang-format on

#include "platform/gdi/bmp_decoder.h"
#include "platform/system/scope_exit.h"
#include "tests/support/files.h"
#include "tests/support/pictures.h"

namespace orvane::test {
namespace {

std::span<const BYTE> AsBytes(std::string_view bytes) {
  return {reinterpret_cast<const BYTE*>(bytes.data()), bytes.size()};
}

/// Makes calls to libjpeg, and throws once an error has jumped out of them.
void CallJpeg(jpeg_decompress_struct& jpeg, auto calls) {
  // Lives in this frame, so each call of `CallJpeg` sets its own jump target; a jump to one whose
  // function has returned would be undefined.
  std::jmp_buf on_error;
  jpeg.client_data = &on_error;
  // The handler must not return to libjpeg, and the default one would end the process.
  jpeg.err->error_exit = [](j_common_ptr library) {
    std::longjmp(*static_cast<std::jmp_buf*>(library->client_data), 1);
  };
  // `setjmp` gives 0 at first and 1 after a jump. The jump runs no destructors, so `calls` must
  // not own anything that needs one.
  if (setjmp(on_error)) throw std::runtime_error("libjpeg refuses the image");
  calls();
  // libjpeg only warns of damaged data, such as a file cut short, and fills in the gaps.
  if (jpeg.err->num_warnings > 0) throw std::runtime_error("libjpeg finds the image damaged");
}

Bitmap DecodeJpeg(std::span<const BYTE> bytes) {
  jpeg_error_mgr errors;
  jpeg_decompress_struct jpeg{.err = jpeg_std_error(&errors)};
  // Also runs if creation fails, which the zeroed struct allows.
  const ScopeExit destroy([&] { jpeg_destroy_decompress(&jpeg); });
  CallJpeg(jpeg, [&] {
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, bytes.data(), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    // Has the rows delivered as blue, green, red, so that they can be read straight into the
    // bitmap.
    jpeg.out_color_space = JCS_EXT_BGR;
    jpeg_start_decompress(&jpeg);
  });
  // The size is known only once decompression has started. Creating the bitmap between the two
  // groups of calls also keeps it out of reach of a jump.
  Bitmap picture = Bitmap::Create(jpeg.output_width, jpeg.output_height).value();
  CallJpeg(jpeg, [&] {
    while (jpeg.output_scanline < jpeg.output_height) {
      JSAMPROW row = picture.Row(jpeg.output_scanline).data();
      // Advances `output_scanline`, which ends the loop.
      jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_decompress(&jpeg);
  });
  return picture;
}

int ReadGifBytes(GifFileType* gif, GifByteType* buffer, int wanted) {
  auto& unread = *static_cast<std::string_view*>(gif->UserData);
  // Near the end `copy` gives fewer bytes than wanted, and giflib takes the short count as a
  // failed read.
  const std::size_t count = unread.copy(reinterpret_cast<char*>(buffer), wanted);
  unread.remove_prefix(count);
  return static_cast<int>(count);
}

Bitmap DecodeGif(std::string_view bytes) {
  // giflib keeps the address of `bytes`, this function's own copy, and `ReadGifBytes` shortens it
  // as it reads.
  GifFileType* const gif = DGifOpen(&bytes, ReadGifBytes, nullptr);
  const ScopeExit close([&] { DGifCloseFile(gif, nullptr); });
  if (!gif || DGifSlurp(gif) != GIF_OK || !gif->SColorMap) {
    throw std::runtime_error("giflib refuses the image");
  }
  const SavedImage& frame = gif->SavedImages[0];
  Bitmap picture = Bitmap::Create(frame.ImageDesc.Width, frame.ImageDesc.Height).value();
  const GifByteType* index = frame.RasterBits;
  for (LONG y = 0; y < picture.height(); ++y) {
    for (LONG x = 0; x < picture.width(); ++x) {
      // The raster holds one palette index per pixel, row by row from the top, so a running
      // pointer suffices.
      const GifColorType& color = gif->SColorMap->Colors[*index++];
      picture.SetPixel(x, y, RGB(color.Red, color.Green, color.Blue));
    }
  }
  return picture;
}

}  // namespace

Bitmap DecodeImage(std::string_view bytes) {
  if (bytes.starts_with("BM")) return DecodeBmp(AsBytes(bytes)).value();
  if (bytes.starts_with("\xFF\xD8")) return DecodeJpeg(AsBytes(bytes));
  if (bytes.starts_with("GIF")) return DecodeGif(bytes);
  // Whatever has no known beginning lands here too, and libpng's refusal becomes the exception.
  return DecodePng(bytes);
}

Bitmap DecodeImage(const VARIANT& bytes) {
  const std::span<const BYTE> array = VariantBytes(bytes).value();
  return DecodeImage({reinterpret_cast<const char*>(array.data()), array.size()});
}

Bitmap DecodeImageFile(const std::string& path) { return DecodeImage(ReadFile(path)); }

}  // namespace orvane::test
