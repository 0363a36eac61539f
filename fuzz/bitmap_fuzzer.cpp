// A .bmp file, drawn as a point symbol and as a fill.

#include "fuzz/client.h"
#include "fuzz/fuzzer.h"
#include "platform/system/byte_writer.h"
#include "tests/support/files.h"

namespace orvane::fuzz {
namespace {

using namespace std::string_view_literals;

// The values 0 to 3 go into the header as they stand, so their order matters.
enum Compression : LONG { kNone, kRuns8, kRuns4, kBitFields };

/// A picture of 4 by 2 pixels. `rest` is its palette or masks, and then its pixels.
std::string BitmapFile(LONG bits, Compression compression, std::string_view rest) {
  // Up to 8 bits a pixel is an index into a palette. Its two entries take 4 bytes each, the first
  // 8 bytes of `rest`.
  const LONG colors = bits <= 8 ? 2 : 0;
  ByteWriter file;
  file.WriteAll<BYTE>(AsBytes("BM"));
  // Fills up the file header of 14 bytes after "BM".
  file.WriteZeros(12);
  // Ten LONGs make the 40 bytes that the first one announces. The fourth holds two 16-bit fields,
  // 1 plane below and the bits above: 8 bits give 0x00080001.
  file.WriteAll<LONG>({{40, 4, 2, 1 | bits << 16, compression, 0, 0, 0, colors, 0}});
  return std::string(AsText(file.bytes())).append(rest);
}

}  // namespace

std::vector<std::string> Seeds() {
  // Enough for the largest case: 4 * 2 pixels of 32 bits take 32 bytes.
  const std::string filler(48, '\x5A');
  // The sv suffix keeps the zero bytes, at the first of which a plain literal would end.
  std::vector<std::string> seeds = {
      test::ReadFile(test::SourcePath("examples/data/tree.bmp")),
      BitmapFile(8, kRuns8, "bgr_BGR_\4\1\0\0\0\2\1\0\0\3\1\0\1\0\0\1"sv),
      BitmapFile(4, kRuns4, "bgr_BGR_\4\x10\0\0\0\3\x10\x10\0\1"sv),
      BitmapFile(16, kBitFields, std::string("\0\xF8\0\0\xE0\7\0\0\x1F\0\0\0"sv) + filler)};
  for (const LONG bits : {1, 4, 16, 24, 32}) seeds.push_back(BitmapFile(bits, kNone, filler));
  return seeds;
}

void Fuzz(std::string_view input) {
  const auto symbol = Create<ISymbol>(CLSID_Symbol);
  if (FAILED(symbol->put_Bitmap(Text(WriteScratch("symbol.bmp", input))))) return;
  symbol->put_PointStyle(mcBitmapPoint);
  symbol->put_FillStyle(mcBitmapFill);
  symbol->put_TransparentColor(0);
  const auto map = NewMap();
  // The extent is as large as the map of 96 by 64 pixels, so one unit is one pixel.
  map->putref_Extent(NewRectangle(0, 64, 96, 0).get());
  map->DrawPoint(90, 5, symbol.get());
  map->DrawRectangle(5, 25, 30, 5, symbol.get());
  Draw(map);
}

}  // namespace orvane::fuzz
