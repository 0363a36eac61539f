/*
 * Compares what CMapImage shows, saves and refuses with small letter sketches, in which each
 * character stands for one pixel. Look reads an image by blending it onto a fresh surface, so the
 * drawing tests go through AlphaBlendTo as well. The remaining tests cover refused sizes, an image
 * whose surface is gone, and the encoded bytes.
 */
#include "image/map_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "platform/gdi/drawing.h"
#include "tests/image/samples.h"
#include "tests/support/files.h"
#include "tests/support/image_decoder.h"
#include "tests/support/pictures.h"

namespace orvane::test {
namespace {

// Nothing paints the copy first, so an image that draws nothing leaves it as "###" and can't pass
// for a white one.
Sketch Look(const CMapImage& image) {
  MemoryDC copy = MemoryDC::Create(3, 2).value();
  image.AlphaBlendTo(copy.handle(), copy.bitmap().bounds(), 255);
  return SketchOf(copy.bitmap());
}

TEST(MapImage, StartsWhiteOrInTheColourAskedFor) {
  CMapImage image;
  ASSERT_TRUE(image.Create(3, 2));
  SetPixel(image.GetDC(), 1, 0, kRed);
  EXPECT_EQ(Look(image), (Sketch{".r.", "..."}));
  image.Fill(kBlue);
  EXPECT_EQ(Look(image), (Sketch{"bbb", "bbb"}));
  ASSERT_TRUE(image.Create(3, 2, kGreen));
  EXPECT_EQ(Look(image), (Sketch{"ggg", "ggg"}));
}

// These sizes are refused before the old surface is given up, unlike the too large ones below.
TEST(MapImage, ASideBelowOneChangesNothing) {
  CMapImage image;
  ASSERT_TRUE(image.Create(3, 2, kRed));
  EXPECT_FALSE(image.Create(0, 10));
  EXPECT_FALSE(image.Create(10, -1));
  EXPECT_EQ(Look(image), (Sketch{"rrr", "rrr"}));
}

TEST(MapImage, ASizeTooLargeLeavesNoSurface) {
  constexpr LONG kMax = std::numeric_limits<LONG>::max();
  // In 32 bits, 65536 x 65536 wraps to 0 and 3 x 0x55555556 wraps to 2, so a byte count that wraps
  // would look small enough to allocate.
  for (const SIZE size : {SIZE{kMax, kMax}, SIZE{65536, 65536}, SIZE{0x55555556, 1}}) {
    CMapImage image;
    ASSERT_TRUE(image.Create(3, 2));
    EXPECT_FALSE(image.Create(size.cx, size.cy));
    EXPECT_FALSE(image.HasSurface());
  }
}

TEST(MapImage, DoesNothingWithoutASurface) {
  CMapImage image;
  ASSERT_TRUE(image.Create(3, 2));
  image.Destroy();
  image.Fill(kRed);
  EXPECT_EQ(image.GetDC(), HDC{});
  EXPECT_EQ(Look(image), (Sketch{"###", "###"}));

  const TempFolder folder;
  EXPECT_FALSE(image.SaveToFile(folder / "map.jpg"));
  EXPECT_TRUE(folder.Names().empty());
  // It starts with a string so that VT_EMPTY shows that a failed conversion clears the old value.
  Variant bytes(u"earlier");
  EXPECT_FALSE(ImageToVariant(image, bytes));
  EXPECT_EQ(bytes.vt, VT_EMPTY);
}

TEST(MapImage, BlendsOntoTheTargetWithAConstantAlpha) {
  CMapImage image;
  ASSERT_TRUE(image.Create(1, 1, kRed));
  const MemoryDC target = WhiteSurface(3, 1);
  image.AlphaBlendTo(target.handle(), {0, 0, 1, 1}, 0);
  image.AlphaBlendTo(target.handle(), {1, 0, 2, 1}, 127);
  EXPECT_EQ(SketchOf(target.bitmap()), Sketch{".?."});
  // Red over white at 127 keeps 255 - 127 = 128 of the white in green and blue, while red stays
  // 255.
  EXPECT_EQ(target.bitmap().GetPixel(1, 0), RGB(255, 128, 128));
}

TEST(MapImage, GivesJpegBytesInPlaceOfBmp) {
  CMapImage image;
  ASSERT_TRUE(image.Create(3, 2));
  CMemOutputStream jpeg;
  ASSERT_TRUE(image.SaveToStream(jpeg));
  EXPECT_TRUE(BytesOf(jpeg).starts_with("\xFF\xD8"));

  // The format changes only after the stream was saved, so equal bytes below mean that mcBMP still
  // yields the same JPEG.
  image.settings().format = mcBMP;
  Variant bytes;
  ASSERT_TRUE(ImageToVariant(image, bytes));
  ASSERT_EQ(bytes.vt, kByteArray);
  EXPECT_TRUE(std::ranges::equal(*VariantBytes(bytes), jpeg.bytes()));
  EXPECT_EQ(SketchOf(DecodeImage(bytes)), (Sketch{"...", "..."}));
}

}  // namespace
}  // namespace orvane::test
