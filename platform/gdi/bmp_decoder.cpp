#include "platform/gdi/bmp_decoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "platform/com/guard.h"
#include "platform/system/byte_reader.h"

namespace orvane {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr DWORD kCoreHeaderSize = 12;
constexpr DWORD kInfoHeaderSize = 40;

enum Compression : DWORD { BI_RGB, BI_RLE8, BI_RLE4, BI_BITFIELDS };

/// What follows a count of 0 in run-length data; any other value is a number of literal pixels.
enum Escape : BYTE { kEndOfRow, kEndOfPicture, kSkip };

void Require(bool condition) {
  if (!condition) throw std::invalid_argument("not a bitmap file");
}

/// The bits of a 16-bit or 32-bit pixel that hold one of its colours.
struct Channel {
  BYTE Of(DWORD pixel) const {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const std::uint64_t value = (pixel & mask) >> shift, full = mask >> shift;
    return static_cast<BYTE>(full == 255 ? value : (value * 255 + full / 2) / full);
  }

  DWORD mask;
};

/// The `index`th of the values of `bits` bits that are packed into `bytes`, high bits first.
BYTE Unpack(std::span<const BYTE> bytes, std::size_t index, int bits) {
  const std::size_t bit = index * bits;
  return bytes[bit / 8] >> (8 - bits - bit % 8) & ((1 << bits) - 1);
}

/// Throws at the first thing that is wrong with the file.
class BmpDecoder {
 public:
  explicit BmpDecoder(std::span<const BYTE> file) : reader_(file) {}

  Bitmap Decode() {
    Require(AsText(reader_.Take(2)) == "BM");
    reader_.Skip(8);
    const auto pixels_offset = reader_.Read<DWORD>();
    const auto header_size = reader_.Read<DWORD>();
    header_size == kCoreHeaderSize ? ReadCoreHeader() : ReadInfoHeader(header_size);
    Require(width_ > 0 && height_ > 0 && IsKnownLayout());
    if (bits_ <= 8) ReadPalette(header_size == kCoreHeaderSize ? 3 : 4, pixels_offset);
    if (pixels_offset != 0) {
      Require(pixels_offset >= reader_.position());
      reader_.Seek(pixels_offset);
    }
    return compression_ == BI_RLE8 || compression_ == BI_RLE4 ? ReadRuns() : ReadRows();
  }

 private:
  void ReadCoreHeader() {
    width_ = reader_.Read<WORD>();
    height_ = reader_.Read<WORD>();
    reader_.Skip(2);
    bits_ = reader_.Read<WORD>();
  }

  void ReadInfoHeader(DWORD header_size) {
    Require(header_size >= kInfoHeaderSize);
    width_ = reader_.Read<LONG>();
    const auto height = reader_.Read<LONG>();
    Require(height != std::numeric_limits<LONG>::min());
    height_ = std::abs(height);
    top_down_ = height < 0;
    reader_.Skip(2);
    bits_ = reader_.Read<WORD>();
    compression_ = reader_.Read<Compression>();
    reader_.Skip(12);
    colors_used_ = reader_.Read<DWORD>();
    reader_.Skip(4);
    if (compression_ == BI_BITFIELDS) {
      channels_ = reader_.Read<decltype(channels_)>();
    } else if (bits_ == 16) {
      channels_ = {{{0x7C00}, {0x03E0}, {0x001F}}};
    }
    reader_.Seek(std::max(reader_.position(), kFileHeaderSize + header_size));
  }

  bool IsKnownLayout() const {
    switch (compression_) {
      case BI_RGB:
        return bits_ == 1 || bits_ == 4 || bits_ == 8 || bits_ == 16 || bits_ == 24 || bits_ == 32;
      case BI_RLE8:
        return bits_ == 8;
      case BI_RLE4:
        return bits_ == 4;
      case BI_BITFIELDS:
        return bits_ == 16 || bits_ == 32;
    }
    return false;
  }

  /// The table ends where the pixels begin. The colours that it lacks are black.
  void ReadPalette(std::size_t entry_size, DWORD pixels_offset) {
    std::size_t count = std::size_t{1} << bits_;
    if (colors_used_ != 0) count = std::min<std::size_t>(count, colors_used_);
    if (pixels_offset >= reader_.position()) {
      count = std::min(count, (pixels_offset - reader_.position()) / entry_size);
    }
    for (COLORREF& color : std::span(palette_).first(count)) {
      const auto entry = reader_.Take(entry_size);
      color = RGB(entry[2], entry[1], entry[0]);
    }
  }

  LONG RowFromTop(LONG stored_row) const {
    return top_down_ ? stored_row : height_ - 1 - stored_row;
  }

  Bitmap ReadRows() {
    const std::size_t stride = (static_cast<std::size_t>(width_) * bits_ + 31) / 32 * 4;
    reader_.CheckCount(height_, stride);
    Bitmap picture = Bitmap::Create(width_, height_).value();
    for (LONG row = 0; row < height_; ++row) {
      const auto bytes = reader_.Take(stride);
      for (LONG x = 0; x < width_; ++x) picture.SetPixel(x, RowFromTop(row), ColorAt(bytes, x));
    }
    return picture;
  }

  COLORREF ColorAt(std::span<const BYTE> row, std::size_t x) const {
    if (bits_ <= 8) return palette_[Unpack(row, x, bits_)];
    const std::size_t size = bits_ / 8;
    DWORD pixel = 0;
    for (std::size_t i = 0; i < size; ++i) pixel |= DWORD{row[x * size + i]} << 8 * i;
    return RGB(channels_[0].Of(pixel), channels_[1].Of(pixel), channels_[2].Of(pixel));
  }

  /// Skips let a few bytes stand for any area, so beyond the size of a large symbol a picture must
  /// bring enough bytes to cover itself with runs.
  void RequirePlausibleArea() const {
    constexpr std::size_t kFreePixels = 512 * 512, kMostPixelsPerByte = 128;
    Require(static_cast<std::size_t>(width_) * height_ <=
            kFreePixels + kMostPixelsPerByte * reader_.remaining());
  }

  /// Pixels that the runs pass over have the first colour; those outside the picture are dropped.
  Bitmap ReadRuns() {
    RequirePlausibleArea();
    Bitmap picture = Bitmap::Create(width_, height_).value();
    for (LONG y = 0; y < height_; ++y) {
      for (LONG x = 0; x < width_; ++x) picture.SetPixel(x, y, palette_[0]);
    }

    std::int64_t x = 0, row = 0;
    const auto put = [&](BYTE index) {
      if (x < width_) picture.SetPixel(LONG(x), RowFromTop(LONG(row)), palette_[index]);
      ++x;
    };
    while (row < height_ && !(row == height_ - 1 && x >= width_)) {
      const auto count = reader_.Read<BYTE>(), value = reader_.Read<BYTE>();
      if (count > 0) {
        for (int i = 0; i < count; ++i) put(Unpack({&value, 1}, i % (8 / bits_), bits_));
      } else if (value == kEndOfRow) {
        x = 0;
        ++row;
      } else if (value == kEndOfPicture) {
        break;
      } else if (value == kSkip) {
        x += reader_.Read<BYTE>();
        row += reader_.Read<BYTE>();
      } else {
        const auto literal = reader_.Take((value * bits_ + 15) / 16 * 2);
        for (int i = 0; i < value; ++i) put(Unpack(literal, i, bits_));
      }
    }
    return picture;
  }

  ByteReader reader_;
  LONG width_ = 0;
  LONG height_ = 0;
  bool top_down_ = false;
  int bits_ = 0;
  Compression compression_ = BI_RGB;
  DWORD colors_used_ = 0;
  /// Red, green, blue.
  std::array<Channel, 3> channels_{{{0xFF0000}, {0x00FF00}, {0x0000FF}}};
  std::array<COLORREF, 256> palette_{};
};

}  // namespace

std::optional<Bitmap> DecodeBmp(std::span<const BYTE> file) {
  return TryOr(std::optional<Bitmap>(), [&] { return std::optional(BmpDecoder(file).Decode()); });
}

}  // namespace orvane
