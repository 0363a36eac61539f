/*
 * Encodes small pictures as BMP, JPEG, PNG and GIF and checks them by decoding the result or
 * comparing exact bytes. CanvasOf draws a picture onto an image with the wanted settings, and
 * Encode saves that to memory, so a test can compare a file with the bytes a stream receives. The
 * later tests make saving fail, through a short stream, a file size limit, unsuitable paths or
 * sizes, and check that failure is reported and the folder is left as it was.
 */
#include <gdal.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <string>

#include "image/map_image.h"
#include "platform/gdi/blit.h"
#include "platform/system/c_handle.h"
#include "platform/system/scope_exit.h"
#include "server/exceptions.h"
#include "tests/image/samples.h"
#include "tests/support/files.h"
#include "tests/support/image_decoder.h"
#include "tests/support/pictures.h"

namespace orvane::test {
namespace {

using namespace std::string_literals;

// Has the top three bits of red and green and the top two of blue set, 3 + 3 + 2 = 8 bits or 256
// combinations.
constexpr COLORREF k256Cells = RGB(0xE0, 0xE0, 0xC0);
constexpr std::array kFormats{mcBMP, mcJPEG, mcPNG, mcGIF};

// Draws the picture at its own size, so no scaling alters a pixel before it is encoded.
CMapImage CanvasOf(const Bitmap& picture, const ImageSettings& settings) {
  CMapImage image;
  Require(image.Create(picture.width(), picture.height()));
  StretchDIBits(image.GetDC(), picture.bounds(), picture);
  image.settings() = settings;
  return image;
}

std::string Encode(const Bitmap& picture, const ImageSettings& settings) {
  CMemOutputStream stream;
  Require(CanvasOf(picture, settings).SaveToStream(stream));
  return BytesOf(stream);
}

Bitmap Plain(LONG width, LONG height, COLORREF color) {
  return Paint(width, height, [&](LONG, LONG) { return color; });
}

Bitmap ReadWithGdal(const std::string& path) {
  GDALAllRegister();
  const CHandle<void, GDALClose> file(Require(GDALOpen(path.c_str(), GA_ReadOnly)));
  Bitmap picture =
      Bitmap::Create(GDALGetRasterXSize(file.get()), GDALGetRasterYSize(file.get())).value();
  // GDAL numbers the bands red, green, blue from 1, while the bitmap stores blue first. With 3
  // bytes between pixels and 1 between bands, each band lands in its own byte of the pixel.
  std::array blue_green_red{3, 2, 1};
  for (LONG y = 0; y < picture.height(); ++y) {
    Require(GDALDatasetRasterIO(file.get(), GF_Read, 0, y, picture.width(), 1,
                                picture.Row(y).data(), picture.width(), 1, GDT_Byte, 3,
                                blue_green_red.data(), 3, 0, 1) == CE_None);
  }
  return picture;
}

/// Takes so many bytes, then no more.
class LimitedStream final : public COutputStream {
 public:
  explicit LimitedStream(std::size_t room) : room_(room) {}
  bool Write(std::span<const BYTE> bytes) noexcept override {
    // Refused bytes are counted as well, so once the room is exceeded every later write that
    // brings bytes fails too.
    return (written_ += bytes.size()) <= room_;
  }
  bool Flush() noexcept override { return true; }

 private:
  std::size_t room_;
  std::size_t written_ = 0;
};

/// Saves while no file of the process may grow beyond `room` bytes.
bool SaveToFullDisk(const CMapImage& image, const std::string& path, rlim_t room) {
  rlimit before;
  getrlimit(RLIMIT_FSIZE, &before);
  // By default this signal ends the process when a write passes the limit. Ignored, it lets the
  // write fail with an error that the code under test can report.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  // Set up before the limit is lowered, so the old limit and handler return however the save ends.
  const ScopeExit restore([&] {
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
  });
  // Only the soft limit drops. A process without privileges could not raise the hard one again.
  const rlimit limited{room, before.rlim_max};
  setrlimit(RLIMIT_FSIZE, &limited);
  return image.SaveToFile(path);
}

TEST(ImageFormats, BmpKeepsEveryPixelWhateverThePadding) {
  const TempFolder folder;
  // Rows of 12, 9, 6 and 3 bytes are padded to a multiple of four, which covers 0 to 3 bytes of
  // padding. Width 1 comes last because the checks after the loop read the file it leaves.
  for (const LONG width : {4, 3, 2, 1}) {
    const Bitmap picture = Noise(width, 3, kWhite);
    ASSERT_TRUE(CanvasOf(picture, {mcBMP}).SaveToFile(folder / "map.bmp"));
    EXPECT_TRUE(LookAlike(ReadWithGdal(folder / "map.bmp"), picture)) << width;
    EXPECT_TRUE(LookAlike(DecodeImageFile(folder / "map.bmp"), picture)) << width;
  }
  const std::string file = ReadFile(folder / "map.bmp");
  EXPECT_EQ(file.size(), 54u + 4 * 3);
  // The file size is 0x42 = 66, the pixels start at 0x36 = 54, and the image size is 0x0C = 12.
  // The positive height of 3 means that rows are stored from the bottom up.
  EXPECT_EQ(file.substr(0, 54),
            "BM\x42\0\0\0\0\0\0\0\x36\0\0\0"
            "\x28\0\0\0\1\0\0\0\3\0\0\0\1\0\x18\0\0\0\0\0\x0C\0\0\0"s +
                std::string(16, '\0'));
}

TEST(ImageFormats, JpegShowsTrueColoursTheRightWayUp) {
  // Red changes only across and green only down, so a flipped picture or swapped channels would
  // exceed the tolerance.
  const Bitmap picture = Paint(61, 45, [](LONG x, LONG y) { return RGB(250 - 2 * x, 3 * y, 40); });
  EXPECT_TRUE(LookAlike(DecodeImage(Encode(picture, {mcJPEG})), picture, 8));
}

TEST(ImageFormats, JpegLongerThanTheBufferComesOutWhole) {
  const Bitmap speckles = Noise(300, 200, RGB(7, 7, 7));
  // No format is given, so this also relies on JPEG being the default of ImageSettings.
  const std::string bytes = Encode(speckles, {.jpeg_quality = 100});
  EXPECT_GT(bytes.size(), 2u * 16384);
  EXPECT_TRUE(LookAlike(DecodeImage(bytes), speckles, 12));
}

TEST(ImageFormats, JpegQualityScalesTheTablesAndIs85OutOfRange) {
  // The first luminance step is 16 at quality 50, and no step of a baseline image is over 255.
  const std::pair<LONG, int> kFirstSteps[]{{50, 16}, {80, 6}, {100, 1}, {1, 255},
                                           {85, 5},  {0, 5},  {101, 5}};
  // The scale is 5000 / quality below 50 and 200 - 2 * quality from there on, and a step is (16 *
  // scale + 50) / 100 rounded down. Quality 80 gives (16 * 40 + 50) / 100 = 6, quality 1 gives
  // 800, cut to 255, and quality 100 gives 0, raised to 1.
  for (const auto& [quality, step] : kFirstSteps) {
    const std::string bytes = Encode(Plain(8, 8, kRed), {.jpeg_quality = quality});
    // The marker FF DB is followed by a two-byte length and a table number, so the first step is 5
    // bytes on.
    EXPECT_EQ(static_cast<BYTE>(bytes.at(bytes.find("\xFF\xDB") + 5)), step) << quality;
  }
}

TEST(ImageFormats, JpegStatesAPositiveResolution) {
  const auto density = [](LONG resolution) {
    // The first 13 bytes are the start marker, the APP0 marker and length, the JFIF name and the
    // version. Then come the unit and two big-endian densities: 300 is 0x012C. Larger values are
    // held at 65535, and without a positive one the unit is 0 and the densities 1 to 1.
    return Encode(Plain(1, 1, kRed), {.jpeg_resolution = resolution}).substr(13, 5);
  };
  EXPECT_EQ(density(300), "\1\1\x2C\1\x2C");
  EXPECT_EQ(density(65535), "\1\xFF\xFF\xFF\xFF");
  EXPECT_EQ(density(65536), "\1\xFF\xFF\xFF\xFF");
  EXPECT_EQ(density(300000), "\1\xFF\xFF\xFF\xFF");
  EXPECT_EQ(density(INT32_MAX), "\1\xFF\xFF\xFF\xFF");
  EXPECT_EQ(density(0), "\0\0\1\0\1"s);
  EXPECT_EQ(density(-1), "\0\0\1\0\1"s);
}

TEST(ImageFormats, PngAndGifKeepTheCellOfEveryPixel) {
  // The largest noise fills a GIF's code table many times over.
  const Bitmap pictures[]{Noise(1, 1, k256Cells),     Noise(3, 5, k256Cells),
                          Noise(301, 203, k256Cells), Noise(500, 400, RGB(0x80, 0, 0)),
                          Plain(700, 90, kWhite),     Plain(1, 65535, kBlue)};
  for (const Bitmap& picture : pictures) {
    // Both formats store one of 256 palette colours per pixel, so the decoded picture is compared
    // with the quantized colours, not with the original.
    const Bitmap expected = Paint(picture.width(), picture.height(), [&](LONG x, LONG y) {
      return Quantized(picture.GetPixel(x, y));
    });
    for (const ImageFormat format : {mcPNG, mcGIF}) {
      // Pictures as small as 1 by 1 leave most interlace passes without a row, and these must add
      // nothing to the data.
      for (const bool interlaced : {false, true}) {
        const std::string bytes = Encode(picture, {.format = format, .interlaced = interlaced});
        EXPECT_TRUE(LookAlike(DecodeImage(bytes), expected))
            << "format " << format << ", width " << picture.width() << ", " << interlaced;
      }
    }
  }
}

TEST(ImageFormats, GifEndsWellAtEveryCodeWidthAndBlockLength) {
  const Bitmap noise = Noise(4100, 1, k256Cells);
  // Steps by 1 up to 800 and again above 3800, and by 97 between. New table entries start at 258,
  // so if few pixel pairs repeat, codes grow to ten bits near 254 pixels and to eleven near 766,
  // and the table of 4096 fills near 3838.
  for (LONG width = 1; width <= noise.width(); width += width < 800 || width > 3800 ? 1 : 97) {
    const Bitmap row =
        Paint(width, 1, [&](LONG x, LONG) { return Quantized(noise.GetPixel(x, 0)); });
    ASSERT_TRUE(LookAlike(DecodeImage(Encode(row, {mcGIF})), row)) << width;
  }
}

TEST(ImageFormats, PngHasAFullPaletteAndNoOtherChunks) {
  for (const bool interlaced : {false, true}) {
    const std::string bytes =
        Encode(Plain(3, 2, kRed), {.format = mcPNG, .interlaced = interlaced});
    // The chunk name follows the 8-byte signature and a 4-byte length. After width and height come
    // depth 8, colour type 3 for a palette, two zeros and the interlace flag.
    EXPECT_EQ(bytes.substr(12, 17), "IHDR\0\0\0\3\0\0\0\2\x08\3\0\0"s + char{interlaced});
    // The length 0x300 is 256 entries of 3 bytes. All are written although the picture uses only
    // the first.
    EXPECT_EQ(bytes.substr(33, 8 + 768), "\0\0\3\0PLTE\xFC\2\4"s + std::string(765, '\0'));
    EXPECT_EQ(bytes.substr(33 + 12 + 768 + 4, 4), "IDAT");
  }
}

TEST(ImageFormats, GifOfOnePixelHasExactlyTheseBytes) {
  for (const bool interlaced : {false, true}) {
    // The data are the nine-bit codes 256 (clear), 0 and 257 (end).
    EXPECT_EQ(Encode(Plain(1, 1, kRed), {.format = mcGIF, .interlaced = interlaced}),
              "GIF89a\1\0\1\0\xF7\0\0\xFC\2\4"s + std::string(765, '\0') +
                  "\x21\xF9\4\0\0\0\0\0\x2C\0\0\0\0\1\0\1\0"s + (interlaced ? "\x47" : "\x07") +
                  "\x08\4\0\1\4\4\0\x3B"s);
  }
}

TEST(ImageFormats, AFileHoldsWhatAStreamGetsAndReplacesAnOlderOne) {
  const TempFolder folder;
  const Bitmap picture = Noise(40, 30, kWhite);
  for (const ImageFormat format : {mcJPEG, mcPNG, mcGIF}) {
    // Longer than any of the new files, so leftovers of the old contents would show.
    WriteFile(folder / "map", std::string(100000, 'x'));
    // The backslash and the capitals have to lead to the existing lower-case file, not create a
    // second one.
    ASSERT_TRUE(CanvasOf(picture, {format}).SaveToFile(folder.path() + "\\MAP"));
    EXPECT_EQ(ReadFile(folder / "map"), Encode(picture, {format})) << format;
  }
}

TEST(ImageFormats, AStreamThatRefusesBytesIsReported) {
  const Bitmap picture = Noise(300, 200, kWhite);
  for (const ImageFormat format : {mcJPEG, mcPNG, mcGIF}) {
    const std::size_t size = Encode(picture, {format}).size();
    // One byte short is the hardest case, as only the final write fails and its result must still
    // be passed on.
    for (const std::size_t room : {std::size_t{0}, size / 2, size - 1, size}) {
      LimitedStream stream(room);
      EXPECT_EQ(CanvasOf(picture, {format}).SaveToStream(stream), room == size)
          << "format " << format << ", room " << room;
    }
  }
}

TEST(ImageFormats, AFileThatCannotBeWrittenIsReportedAndKeepsTheOlderOne) {
  const TempFolder folder;
  for (const ImageFormat format : kFormats) {
    const CMapImage image = CanvasOf(Noise(40, 30, kWhite), {format});
    EXPECT_FALSE(image.SaveToFile(folder / "missing/map")) << format;
    EXPECT_FALSE(image.SaveToFile(folder.path())) << format;

    WriteFile(folder / "map", "older");
    const auto size = Encode(Noise(40, 30, kWhite), {format}).size();
    // With one byte too little, the failure may come as late as the end of the file. The older
    // file must still be whole, and no temporary file may remain beside it.
    EXPECT_FALSE(SaveToFullDisk(image, folder / "map", size - 1)) << format;
    EXPECT_THAT(folder.Names(), testing::ElementsAre("map")) << format;
    EXPECT_EQ(ReadFile(folder / "map"), "older") << format;
  }
}

TEST(ImageFormats, APipeOrALinkIsRefusedAndLeftAsItIs) {
  const TempFolder folder;
  std::filesystem::create_symlink("/dev/full", folder / "device");
  // Opening a pipe for writing normally waits for a reader, and there is none here, so the save
  // has to refuse it without such an open.
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0666), 0);
  for (const char* name : {"device", "pipe"}) {
    EXPECT_FALSE(CanvasOf(Plain(1, 1, kRed), {mcGIF}).SaveToFile(folder / name)) << name;
  }
  EXPECT_THAT(folder.Names(), testing::ElementsAre("device", "pipe"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "device"));
  EXPECT_TRUE(std::filesystem::is_fifo(folder / "pipe"));
}

TEST(ImageFormats, ASizeOrFormatThatCannotBeEncodedLeavesNoFile) {
  const TempFolder folder;
  // JPEG and GIF keep width and height in 16 bits, so 65536 is one more than fits. The other two
  // formats are not valid values and have to fail before a file appears.
  for (const Bitmap& picture : {Plain(65536, 1, kRed), Plain(1, 65536, kRed)}) {
    for (const ImageFormat format : {mcJPEG, mcGIF, ImageFormat{4}, ImageFormat{-1}}) {
      EXPECT_FALSE(CanvasOf(picture, {format}).SaveToFile(folder / "map")) << format;
      EXPECT_TRUE(folder.Names().empty()) << format;
    }
  }
}

}  // namespace
}  // namespace orvane::test
