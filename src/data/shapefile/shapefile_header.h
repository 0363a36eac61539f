#pragma once

#include <cstdint>
#include <span>

#include "geometry/geometry.h"
#include "platform/system/byte_writer.h"

namespace orvane {

/// What a record holds before its content: its number and the content's length.
inline constexpr std::size_t kShpRecordHeaderSize = 8;

/// The ".shx" file holds for each record its offset and the length of its content.
inline constexpr std::size_t kShxEntrySize = 8;

/// What both the ".shp" and the ".shx" file begin with.
struct ShapefileHeader {
  static constexpr std::size_t kSize = 100;

  /// Throws when the bytes are not such a header.
  static ShapefileHeader Read(std::span<const BYTE> bytes);

  void Write(ByteWriter& out, std::uint64_t file_length) const;

  ShapeType type = kNullShape;
  DRect extent;
};

// Lengths and offsets are stored big-endian, and count 16-bit words.

inline std::uint64_t ReadShapefileSize(ByteReader& in) {
  return std::uint64_t{in.ReadBigEndian<ULONG>()} * sizeof(WORD);
}

/// Throws for more bytes than a shapefile may have.
void WriteShapefileSize(ByteWriter& out, std::uint64_t bytes);

}  // namespace orvane
