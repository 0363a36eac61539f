#include "image/quantizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>  // Before jpeglib.h, which uses FILE without declaring it.

// clang-format off
#include <jpeglib.h>
// clang-format on

#include "image/jpeg_writer.h"
#include "tests/image/samples.h"
#include "tests/support/image_decoder.h"
#include "tests/support/pictures.h"

namespace orvane::test {
namespace {

/// libjpeg has the same method, though only for the pictures that it decodes.
CIndexedImage QuantizeWithLibjpeg(std::span<const BYTE> bytes) {
  jpeg_error_mgr errors;
  jpeg_decompress_struct jpeg{.err = jpeg_std_error(&errors)};
  jpeg_create_decompress(&jpeg);
  jpeg_mem_src(&jpeg, bytes.data(), bytes.size());
  jpeg_read_header(&jpeg, TRUE);
  jpeg.out_color_space = JCS_EXT_BGR;
  jpeg.quantize_colors = TRUE;
  jpeg.two_pass_quantize = TRUE;
  jpeg.dither_mode = JDITHER_NONE;
  jpeg_start_decompress(&jpeg);

  CIndexedImage::Palette palette{};
  for (int i = 0; i < jpeg.actual_number_of_colors; ++i) {
    palette[i] = RGB(jpeg.colormap[2][i], jpeg.colormap[1][i], jpeg.colormap[0][i]);
  }
  CIndexedImage image(jpeg.output_width, jpeg.output_height, palette);
  for (LONG y = 0; y < image.height(); ++y) {
    JSAMPROW row = image.Row(y).data();
    jpeg_read_scanlines(&jpeg, &row, 1);
  }
  jpeg_destroy_decompress(&jpeg);
  return image;
}

TEST(Quantizer, FewColoursBecomeTheCentresOfTheirCells) {
  const COLORREF colors[]{kWhite, kBlack, RGB(250, 252, 248), kRed};
  const CIndexedImage image =
      QuantizeToPalette(Paint(4, 1, [&](LONG x, LONG) { return colors[x]; }));
  // Green is the longest axis and parts white from the rest; then red parts those.
  EXPECT_EQ(image.palette(),
            (CIndexedImage::Palette{RGB(4, 2, 4), RGB(252, 254, 252), RGB(252, 2, 4)}));
  EXPECT_TRUE(std::ranges::equal(image.Row(0), std::array{1, 0, 1, 2}));
}

TEST(Quantizer, ARunEndsWhereAnyOnePrimaryChanges) {
  constexpr LONG kWidth = 21;
  for (const COLORREF odd : {kRed, kGreen, kBlue}) {
    const Bitmap picture =
        Paint(kWidth, kWidth, [&](LONG x, LONG y) { return x == y ? odd : kBlack; });
    const CIndexedImage image = QuantizeToPalette(picture);
    for (LONG y = 0; y < kWidth; ++y) {
      for (LONG x = 0; x < kWidth; ++x) ASSERT_EQ(image.Row(y)[x], x == y) << x << ", " << y;
    }
  }
}

TEST(Quantizer, ACellWeighsNoMoreThan65535Pixels) {
  // 256 colours far apart, and one next to black that has to share its entry.
  const CIndexedImage image = QuantizeToPalette(Paint(1000, 231, [](LONG x, LONG y) {
    if (y == 0) return RGB(x & 0xE0, x << 3 & 0xE0, x << 6 & 0xC0);
    return y <= 30 ? RGB(0, 0, 8) : kBlack;
  }));
  // (65535 x 4 + 30000 x 12) / 95535 rounds to 7; all 200,000 black pixels would make it 5.
  EXPECT_EQ(image.palette()[image.Row(230)[0]], RGB(4, 2, 7));
}

TEST(Quantizer, ChoosesThePaletteAndIndicesThatLibjpegDoes) {
  const Bitmap pictures[]{
      Noise(9, 7, kWhite),
      Noise(200, 150, kWhite),
      Paint(256, 256, [](LONG x, LONG y) { return RGB(x, y, x ^ y); }),
      Paint(128, 128, [](LONG x, LONG y) { return RGB(100, x, 2 * y); }),
  };
  for (const Bitmap& picture : pictures) {
    SCOPED_TRACE(picture.width());
    CMemOutputStream jpeg;
    ASSERT_TRUE(WriteJpegStream(picture, jpeg, 95, 0));
    const CIndexedImage expected = QuantizeWithLibjpeg(jpeg.bytes());
    const CIndexedImage actual = QuantizeToPalette(DecodeImage(BytesOf(jpeg)));
    EXPECT_EQ(actual.palette(), expected.palette());
    for (LONG y = 0; y < picture.height(); ++y) {
      ASSERT_TRUE(std::ranges::equal(actual.Row(y), expected.Row(y))) << "row " << y;
    }
  }
}

}  // namespace
}  // namespace orvane::test
