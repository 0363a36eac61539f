/*
 * Writes an indexed picture as a GIF with one image and one global colour table. The encoder
 * appends the blocks to its buffer in the order that the format demands, and the stream sees
 * nothing until the trailer is in place. The buffer is not emptied afterwards, so an encoder
 * serves for one picture.
 */
#include "image/gif_encoder.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

#include "image/lzw_compressor.h"
#include "platform/system/byte_writer.h"

namespace orvane {
namespace {

/// Puts the blocks of a GIF together in memory, so that the stream gets them in one write.
class CGifEncoder {
 public:
  CGifEncoder(const CIndexedImage& image, bool interlaced)
      : image_(image), interlaced_(interlaced) {}

  bool EncodeToStream(COutputStream& stream) {
    WriteScreenDescriptor();
    WriteColorTable();
    WriteGraphicControl();
    WriteImageDescriptor();
    WriteImageData();
    out_.Write<BYTE>(kTrailer);
    return stream.Write(out_.bytes());
  }

 private:
  static constexpr BYTE kExtensionIntroducer = 0x21;
  static constexpr BYTE kImageSeparator = 0x2C;
  static constexpr BYTE kTrailer = 0x3B;
  static constexpr BYTE kBlockTerminator = 0;

  /// How the descriptors state the depth of a pixel, and that of a primary colour.
  static constexpr BYTE kDepthField = CIndexedImage::kBitsPerPixel - 1;

  struct Pass {
    LONG first_row, step;
  };

  std::span<const Pass> Passes() const {
    // The arrays are static because the returned span points into them. Ten interlaced rows come
    // out as 0, 8, 4, 2, 6, 1, 3, 5, 7, 9; a pass that begins below the picture adds none.
    static constexpr std::array<Pass, 4> kInterlaced{{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};
    static constexpr std::array<Pass, 1> kInOrder{{{0, 1}}};
    if (interlaced_) return kInterlaced;
    return kInOrder;
  }

  void WriteSize() {
    out_.Write<WORD>(static_cast<WORD>(image_.width()));
    out_.Write<WORD>(static_cast<WORD>(image_.height()));
  }

  void WriteScreenDescriptor() {
    constexpr BYTE kHasColorTable = 0x80;
    out_.WriteAll<char>({"GIF89a", 6});
    WriteSize();
    // The low three bits give the size of the colour table as a power of two, less one: at 8 bits
    // per pixel the field is 7, for 256 colours, and the byte 0xF7.
    out_.Write<BYTE>(kHasColorTable | kDepthField << 4 | kDepthField);
    out_.WriteZeros(2);  // Background index and aspect ratio.
  }

  // No count is written here, so the palette must hold exactly as many colours as the screen
  // descriptor states, or readers would look for the next block in the wrong place.
  void WriteColorTable() {
    for (const COLORREF color : image_.palette()) {
      out_.WriteAll<BYTE>(std::array{GetRValue(color), GetGValue(color), GetBValue(color)});
    }
  }

  void WriteGraphicControl() {
    constexpr BYTE kLabel = 0xF9;
    constexpr std::array<BYTE, 4> kNoDelayNoTransparency{};
    out_.WriteAll<BYTE>(std::array{kExtensionIntroducer, kLabel});
    WriteSubBlocks(kNoDelayNoTransparency);
  }

  void WriteImageDescriptor() {
    constexpr BYTE kIsInterlaced = 0x40;
    out_.Write<BYTE>(kImageSeparator);
    out_.WriteZeros(2 * sizeof(WORD));  // Left and top.
    WriteSize();
    out_.Write<BYTE>((interlaced_ ? kIsInterlaced : 0) | kDepthField);
  }

  void WriteImageData() {
    // One compressor takes the rows of all passes, since the image data is a single stream of
    // codes.
    CLzwCompressor compressor;
    for (const Pass& pass : Passes()) {
      for (LONG y = pass.first_row; y < image_.height(); y += pass.step) {
        compressor.Compress(image_.Row(y));
      }
    }
    out_.Write<BYTE>(CLzwCompressor::kSymbolBits);
    WriteSubBlocks(compressor.Finish());
  }

  // Each block starts with its size in one byte, hence the limit: 600 bytes become blocks of 255,
  // 255 and 90. A block of size zero ends the series, and is all that empty data gives.
  void WriteSubBlocks(std::span<const BYTE> data) {
    constexpr std::size_t kMaxSize = 255;
    while (!data.empty()) {
      const std::size_t size = std::min(data.size(), kMaxSize);
      out_.Write<BYTE>(static_cast<BYTE>(size));
      out_.WriteAll<BYTE>(data.first(size));
      data = data.subspan(size);
    }
    out_.Write<BYTE>(kBlockTerminator);
  }

  const CIndexedImage& image_;
  bool interlaced_;
  ByteWriter out_;
};

}  // namespace

bool WriteGifStream(const CIndexedImage& image, COutputStream& stream, bool interlaced) {
  // The size fields have 16 bits, and a width of 65,536 would be written as 0.
  if (std::max(image.width(), image.height()) > std::numeric_limits<WORD>::max()) return false;
  return CGifEncoder(image, interlaced).EncodeToStream(stream);
}

}  // namespace orvane
