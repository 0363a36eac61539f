#include "data/export/shapefile_writer.h"

#include <array>
#include <bit>
#include <utility>

#include "data/shapefile/shapefile_header.h"
#include "geometry/geometry_base.h"
#include "geometry/shape_data.h"
#include "geometry/shape_type_code.h"
#include "server/exceptions.h"
#include "server/paths.h"

namespace orvane {
namespace {

template <class T>
auto BytesOf(const T& value) {
  return std::bit_cast<std::array<BYTE, sizeof(T)>>(value);
}

/// A length or an offset as the files store it. Throws when they have grown too long for that.
ULONG ToBigEndianWords(std::uint64_t bytes) {
  const std::uint64_t words = bytes / kShapefileWordSize;
  Require(std::in_range<LONG>(words));
  return ByteSwap(static_cast<ULONG>(words));
}

/// All zero when it is empty.
BoundingBox ToFileBox(const DRect& extent) {
  return extent.IsEmpty() ? BoundingBox() : DRectToBoundingBox(extent);
}

}  // namespace

CShapefileWriter::CShapefileWriter(std::string_view path)
    : shp_(CompanionPath(path, ".shp")), shx_(CompanionPath(path, ".shx")) {
  shp_.Write(BytesOf(ShapefileHeader()));
  shx_.Write(BytesOf(ShapefileHeader()));
}

void CShapefileWriter::WriteShape(const IGeometry& shape) {
  ++record_count_;
  record_.Clear();
  if (shape.GetShapeType() == kNullShape) {
    EncodeNullShape();
  } else if (shape.GetShapeType() == mcPointShape) {
    Require(!shape.Part(0).empty());
    CGeometryBase first_point;
    first_point.SetPoints(shape.Part(0).first(1), mcPointShape);
    EncodeShape(first_point);
  } else {
    EncodeShape(shape);
  }
  shx_.Write(BytesOf(ShapefileIndexEntry{ToBigEndianWords(shp_.GetLength()),
                                         ToBigEndianWords(record_.size() - kShpRecordHeaderSize)}));
  shp_.Write(record_.bytes());
}

void CShapefileWriter::EncodeNullShape() {
  constexpr LONG kNullShapeCode = 0;
  record_.WriteBigEndian<LONG>(record_count_);
  record_.Write<ULONG>(ToBigEndianWords(sizeof kNullShapeCode));
  record_.Write<LONG>(kNullShapeCode);
}

void CShapefileWriter::EncodeShape(const IGeometry& shape) {
  if (type_ == kNullShape) type_ = shape.GetShapeType();
  Require(shape.GetShapeType() == type_ && shape.PointCount() > 0);

  DRect box;  // The shape's own extent may be out of date.
  shape.ForEachPart([&](std::span<const DPoint> part) { box.Union(DRect::Around(part)); });
  extent_.Union(box);
  WriteShapeRecord(record_, shape, record_count_, box);
}

void CShapefileWriter::Close() {
  for (CBufferedWriter* file : {&shp_, &shx_}) {
    WriteHeader(*file);
    file->Close();
  }
}

void CShapefileWriter::WriteHeader(CBufferedWriter& file) const {
  file.Overwrite(0, BytesOf(ShapefileHeader{.big_endian_length = ToBigEndianWords(file.GetLength()),
                                            .shape_code = ShapeTypeToShpType(type_),
                                            .box = ToFileBox(extent_)}));
}

void CShapefileWriter::Commit() {
  shp_.Commit();
  shx_.Commit();
}

}  // namespace orvane
