#pragma once

#include <array>
#include <cstdint>

#include "geometry/bounding_box.h"
#include "platform/system/byte_reader.h"

namespace orvane {

/// Lengths and offsets in a shapefile count 16-bit words.
inline constexpr std::uint64_t kShapefileWordSize = 2;

/// What a record holds before its content: its number and the content's length.
inline constexpr std::size_t kShpRecordHeaderSize = 8;

#pragma pack(push, 4)

/// The first bytes of both the ".shp" and the ".shx" file.
struct ShapefileHeader {
  static constexpr LONG kFileCode = ByteSwap<LONG>(9994);

  LONG file_code = kFileCode;
  std::array<LONG, 5> reserved{};
  ULONG big_endian_length = 0;
  LONG version = 1000;
  LONG shape_code = 0;
  BoundingBox box;
  std::array<double, 4> z_and_m_ranges{};
};
static_assert(sizeof(ShapefileHeader) == 100);

#pragma pack(pop)

/// The ".shx" file holds one for each record.
struct ShapefileIndexEntry {
  ULONG big_endian_offset;
  ULONG big_endian_content_length;
};

}  // namespace orvane
