/*
 * Sends a 54-byte header and then the pixels to the stream, in two writes; the pixels are not
 * tried when the header is refused.
 */
#include "image/bmp_writer.h"

#include "platform/system/byte_writer.h"

namespace orvane {

bool WriteBmpStream(const Bitmap& picture, COutputStream& stream) {
  constexpr DWORD kFileHeaderSize = 14;
  constexpr DWORD kInfoHeaderSize = 40;
  constexpr DWORD kPixelOffset = kFileHeaderSize + kInfoHeaderSize;
  constexpr WORD kPlanes = 1;
  constexpr WORD kBitsPerPixel = 24;
  constexpr DWORD kUncompressed = 0;
  const auto image_size = static_cast<DWORD>(picture.bits().size());

  ByteWriter header;
  header.WriteAll<char>({"BM", 2});
  header.Write<DWORD>(kPixelOffset + image_size);
  header.Write<DWORD>(0);  // Reserved.
  header.Write<DWORD>(kPixelOffset);
  header.Write<DWORD>(kInfoHeaderSize);
  header.Write<LONG>(picture.width());
  // A positive height means that the rows run from the bottom up; the pixels go out in the order
  // they have in memory.
  header.Write<LONG>(picture.height());
  header.Write<WORD>(kPlanes);
  header.Write<WORD>(kBitsPerPixel);
  header.Write<DWORD>(kUncompressed);
  header.Write<DWORD>(image_size);
  // The fields so far take 38 bytes, so 16 zeros fill the header up to the pixel offset.
  header.WriteZeros(kPixelOffset - header.size());  // No resolution and no colour table.
  return stream.Write(header.bytes()) && stream.Write(picture.bits());
}

}  // namespace orvane
