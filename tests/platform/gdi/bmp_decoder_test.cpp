/*
 * Builds small bitmap files from their parts and checks that decoding gives the expected sketch or
 * is refused. One table of good files serves two tests: each must decode when whole, and no
 * shorter prefix of it may. Headers that promise impossible or unsupported pictures are tried
 * separately.
 */
#include "platform/gdi/bmp_decoder.h"

#include <gmock/gmock.h>

#include <limits>
#include <vector>

#include "tests/support/pictures.h"

namespace orvane::test {
namespace {

using Bytes = std::vector<BYTE>;

/// Black, red, green, blue.
const Bytes kPalette{0, 0, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0};

struct BmpFile {
  Bytes Encode() const {
    Bytes file{'B', 'M'};
    const auto put = [&](std::initializer_list<std::int64_t> values, int size) {
      for (const auto value : values) {
        // Negative values are written as their low bytes, so a height of -2 becomes FE FF FF FF.
        for (int i = 0; i < size; ++i) file.push_back(static_cast<BYTE>(value >> 8 * i));
      }
    };
    // The file size is left at 0, so decoding cannot depend on it. The pixel offset counts
    // everything before the pixels: 14 + 40 + 16 = 70 with kPalette.
    put({0, 0, 14 + header_size + std::ssize(table), header_size}, 4);
    // A 12-byte header stores its sizes in 16 bits and has no compression field; the resize below
    // zero-fills what longer headers have beyond it.
    put({width, height}, header_size == 12 ? 2 : 4);
    put({1, bits}, 2);
    if (header_size > 12) put({compression}, 4);
    file.resize(14 + header_size);
    for (const Bytes* part : {&table, &pixels}) {
      for (const BYTE byte : *part) file.push_back(byte);
    }
    return file;
  }

  int bits;
  Bytes table, pixels;
  LONG compression = 0, width = 3, height = 2, header_size = 40;
};

// Must follow kPalette, which it copies during start-up. Rows run bottom up unless the height is
// negative: in the first file 0xA0 begins with the bits 101, the lower row r#r, and 0x60 with 011,
// the upper row #rr. Indices beyond the palette, such as 15 and 200, give black, and so do pixels
// that a run-length file skips.
const std::pair<BmpFile, Sketch> kGoodFiles[] = {
    {{1, kPalette, {0xA0, 0, 0, 0, 0x60, 0, 0, 0}}, {"#rr", "r#r"}},
    {{4, kPalette, {0x12, 0x30, 0, 0, 0x3F, 0x10, 0, 0}}, {"b#r", "rgb"}},
    {{8, kPalette, {1, 2, 3, 0, 3, 200, 1, 0}, 0, 3, -2}, {"rgb", "b#r"}},
    {{8, {0, 0, 255, 255, 0, 0}, {1, 0, 1, 0}, 0, 3, 1, 12}, {"brb"}},
    {{16, {}, {0x00, 0x7C, 0x1F, 0x00}, 0, 2, 1}, {"rb"}},
    {{24, {9, 9, 9}, {0, 0, 255, 0, 255, 0, 0, 0}, 0, 1, 2, 124}, {"b", "r"}},
    {{32, {}, {0, 255, 0, 77, 255, 255, 255, 0}, 0, 2, 1}, {"g."}},
    {{32, {255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0}, {255, 0, 0, 0}, 3, 1, 1}, {"r"}},
    // A run too long, the end of a row, literal pixels, the end of a row, a skip, a run.
    {{8, kPalette, {9, 1, 0, 0, 0, 3, 3, 2, 1, 0, 0, 0, 0, 2, 1, 1, 2, 2}, 1, 3, 4},
     {"#gg", "###", "bgr", "rrr"}},
    {{4, kPalette, {3, 0x12, 0, 0, 0, 3, 0x32, 0x10}, 2}, {"bgr", "rgr"}},
};

TEST(BmpDecoder, ReadsEveryDepthAndHeaderFromTheStatedOffset) {
  for (const auto& [file, expected] : kGoodFiles) {
    const auto picture = DecodeBmp(file.Encode());
    ASSERT_TRUE(picture) << file.bits << " bits";
    EXPECT_EQ(SketchOf(*picture), expected) << file.bits << " bits";
  }
}

TEST(BmpDecoder, RefusesAFileThatIsCutShortAnywhere) {
  for (const auto& [file, expected] : kGoodFiles) {
    for (Bytes bytes = file.Encode(); !bytes.empty();) {
      // Popping before decoding leaves out the whole file and includes the empty one. An entry
      // with spare bytes at its end could still decode here and fail the test.
      bytes.pop_back();
      EXPECT_FALSE(DecodeBmp(bytes)) << file.bits << " bits, " << bytes.size() << " bytes";
    }
  }
}

TEST(BmpDecoder, RefusesHeadersThatTheBytesDoNotBearOut) {
  const Bytes some(64);
  const BmpFile files[] = {
      {24, {}, some, 0, 20000, 20000},
      {24, {}, some, 0, 0, 1},
      {24, {}, some, 0, -1, 1},
      {24, {}, some, 0, 1, std::numeric_limits<LONG>::min()},
      {7, {}, some},
      {24, {}, some, 1},
      {24, {}, some, 4},
      {8, kPalette, {0, 1}, 1, 20000, 20000},
  };
  // The sizes must be checked before memory is taken: 20000 by 20000 pixels of three bytes are 1.2
  // billion bytes, against the 64 supplied. The lowest LONG cannot be negated into a height. A
  // failure prints the index of the entry.
  for (const BmpFile& file : files) EXPECT_FALSE(DecodeBmp(file.Encode())) << &file - files;

  Bytes other = kGoodFiles[0].first.Encode();
  other[1] = 'A';
  EXPECT_FALSE(DecodeBmp(other));
}

}  // namespace
}  // namespace orvane::test
