#include "image/jpeg_writer.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdint>
#include <cstdio>  // Before jpeglib.h, which uses FILE without declaring it.

// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace orvane {
namespace {

/// One encoding. libjpeg reports an error by a long jump back into `Write`, so the functions below
/// that one hold nothing with a destructor: whatever needs releasing is a member.
class CJpegWriter {
 public:
  explicit CJpegWriter(COutputStream& stream) : stream_(stream) {
    compressor_.client_data = this;
    compressor_.err = jpeg_std_error(&errors_);
    errors_.error_exit = [](j_common_ptr library) { std::longjmp(From(library).on_error_, 1); };
    errors_.output_message = [](j_common_ptr) {};
  }
  CJpegWriter(const CJpegWriter&) = delete;
  CJpegWriter& operator=(const CJpegWriter&) = delete;
  ~CJpegWriter() { jpeg_destroy_compress(&compressor_); }

  bool Write(const Bitmap& picture, LONG quality, LONG resolution) {
    if (setjmp(on_error_)) return false;
    jpeg_create_compress(&compressor_);
    ConnectStream();
    Describe(picture);
    SetResolution(resolution);
    jpeg_set_quality(&compressor_, quality, /*force_baseline=*/TRUE);
    Compress(picture);
    return true;
  }

 private:
  static constexpr std::size_t kBufferSize = 16384;

  static CJpegWriter& From(auto* library) {
    return *static_cast<CJpegWriter*>(library->client_data);
  }

  void ConnectStream() {
    destination_.init_destination = [](j_compress_ptr library) { From(library).ResetBuffer(); };
    destination_.empty_output_buffer = [](j_compress_ptr library) -> boolean {
      From(library).Send(kBufferSize);
      return TRUE;
    };
    destination_.term_destination = [](j_compress_ptr library) {
      From(library).Send(kBufferSize - library->dest->free_in_buffer);
    };
    compressor_.dest = &destination_;
  }

  void ResetBuffer() {
    destination_.next_output_byte = buffer_.data();
    destination_.free_in_buffer = kBufferSize;
  }

  void Send(std::size_t count) {
    if (!stream_.Write({buffer_.data(), count})) ERREXIT(&compressor_, JERR_FILE_WRITE);
    ResetBuffer();
  }

  void Describe(const Bitmap& picture) {
    compressor_.image_width = picture.width();
    compressor_.image_height = picture.height();
    compressor_.input_components = Bitmap::kBytesPerPixel;
    compressor_.in_color_space = JCS_EXT_BGR;
    jpeg_set_defaults(&compressor_);
  }

  void SetResolution(LONG dots_per_inch) {
    constexpr UINT8 kUnitIsInch = 1;
    if (dots_per_inch <= 0) return;
    compressor_.density_unit = kUnitIsInch;
    // The header holds 16 bits: a finer resolution states the finest it can, not a wrapped one.
    compressor_.X_density = compressor_.Y_density =
        static_cast<UINT16>(std::min<LONG>(dots_per_inch, UINT16_MAX));
  }

  void Compress(const Bitmap& picture) {
    jpeg_start_compress(&compressor_, /*write_all_tables=*/TRUE);
    for (LONG y = 0; y < picture.height(); ++y) {
      auto* row = const_cast<JSAMPROW>(picture.Row(y).data());  // The library only reads it.
      jpeg_write_scanlines(&compressor_, &row, 1);
    }
    jpeg_finish_compress(&compressor_);
  }

  COutputStream& stream_;
  jpeg_compress_struct compressor_{};
  jpeg_error_mgr errors_{};
  jpeg_destination_mgr destination_{};
  std::jmp_buf on_error_;
  std::array<BYTE, kBufferSize> buffer_;
};

}  // namespace

bool WriteJpegStream(const Bitmap& picture, COutputStream& stream, LONG quality, LONG resolution) {
  constexpr LONG kFallbackQuality = 85;
  if (quality < 1 || quality > 100) quality = kFallbackQuality;
  return CJpegWriter(stream).Write(picture, quality, resolution);
}

}  // namespace orvane
