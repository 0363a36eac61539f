/*
 * Converts the fixed 100-byte header of a shapefile to and from a shape type and an extent. Fields
 * go in strict order and byte order changes among them: the file code and length are big-endian,
 * unlike the rest.
 */
#include "data/shapefile/shapefile_header.h"

#include <utility>

#include "geometry/bounding_box.h"
#include "geometry/shape_type_code.h"
#include "server/exceptions.h"

namespace orvane {
namespace {

constexpr LONG kFileCode = 9994;
constexpr std::size_t kReservedSize = 20;
constexpr LONG kVersion = 1000;
constexpr std::size_t kTypeCodeOffset = 32;
constexpr std::size_t kZAndMRangesSize = 32;

}  // namespace

ShapefileHeader ShapefileHeader::Read(std::span<const BYTE> bytes) {
  ByteReader in(bytes);
  if (in.ReadBigEndian<LONG>() != kFileCode) throw CArchiveException();
  // Passes over file code, reserved bytes, length and version: 4 + 20 + 4 + 4 = 32.
  in.Seek(kTypeCodeOffset);
  return {ShpTypeToShapeType(in.Read<LONG>()), BoundingBoxToDRect(in.Read<BoundingBox>())};
}

void ShapefileHeader::Write(ByteWriter& out, std::uint64_t file_length) const {
  out.WriteBigEndian<LONG>(kFileCode);
  out.WriteZeros(kReservedSize);
  WriteShapefileSize(out, file_length);
  out.Write<LONG>(kVersion);
  out.Write<LONG>(ShapeTypeToShpType(type));
  // An empty extent is written as a default box, not with its own bounds.
  out.Write<BoundingBox>(extent.IsEmpty() ? BoundingBox() : DRectToBoundingBox(extent));
  out.WriteZeros(kZAndMRangesSize);
}

void WriteShapefileSize(ByteWriter& out, std::uint64_t bytes) {
  const std::uint64_t words = bytes / sizeof(WORD);
  // The word count must fit a signed LONG: 4294967294 bytes make 2147483647 words and pass, two
  // bytes more throw.
  Require(std::in_range<LONG>(words));
  out.WriteBigEndian<LONG>(static_cast<LONG>(words));
}

}  // namespace orvane
