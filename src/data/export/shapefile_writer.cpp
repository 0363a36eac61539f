/*
 * Encodes shapes into the ".shp" file and adds an index entry for each to the ".shx". Every record
 * is built in `bytes_` and then appended. The type and extent in the header are known only after
 * the last shape, so the header is written twice: first to hold its place, and again in `Close`.
 */
#include "data/export/shapefile_writer.h"

#include <algorithm>

#include "geometry/dpoint.h"
#include "geometry/geometry_base.h"
#include "geometry/shape_data.h"
#include "server/exceptions.h"
#include "server/paths.h"

namespace orvane {

CShapefileWriter::CShapefileWriter(std::string_view path)
    : shp_(CompanionPath(path, ".shp")), shx_(CompanionPath(path, ".shx")) {
  for (CBufferedWriter* file : {&shp_, &shx_}) file->Write(EncodeHeader(*file));
}

void CShapefileWriter::WriteShape(const IGeometry& shape) {
  // Raised before encoding, so record numbers start at 1.
  ++record_count_;
  bytes_.Clear();
  if (shape.GetShapeType() == kNullShape) {
    // A null shape leaves the header's type and extent alone, so it may come before the first real
    // shape.
    EncodeNullShape();
  } else if (shape.GetShapeType() == mcPointShape) {
    Require(!shape.Part(0).empty());
    // A shape of one point is built, so that the box covers only what is written.
    CGeometryBase first_point;
    first_point.SetPoints(shape.Part(0).first(1), mcPointShape);
    EncodeShape(first_point);
  } else {
    EncodeShape(shape);
  }
  AppendRecord();
}

void CShapefileWriter::EncodeNullShape() {
  constexpr LONG kNullShapeCode = 0;
  bytes_.WriteBigEndian<LONG>(record_count_);
  WriteShapefileSize(bytes_, sizeof kNullShapeCode);
  bytes_.Write<LONG>(kNullShapeCode);
}

void CShapefileWriter::EncodeShape(const IGeometry& shape) {
  // The first shape that is not null sets the type of the file; a later one of another type
  // throws.
  if (header_.type == kNullShape) header_.type = shape.GetShapeType();
  Require(shape.GetShapeType() == header_.type && shape.PointCount() > 0);

  DRect box;  // The shape's own extent may be out of date.
  shape.ForEachPart([&](std::span<const DPoint> part) {
    // Readers would take such a point for none, or for a box without bounds.
    Require(std::ranges::all_of(part, [](DPoint point) { return IsFinite(point); }));
    box.Union(DRect::Around(part));
  });
  header_.extent.Union(box);
  WriteShapeRecord(bytes_, shape, record_count_, box);
}

void CShapefileWriter::AppendRecord() {
  // Taken before the write, since the index needs the place where the record begins.
  const std::uint64_t offset = shp_.GetLength();
  shp_.Write(bytes_.bytes());
  bytes_.Clear();
  WriteShapefileSize(bytes_, offset);
  // The index leaves out the record header: a point record of 28 bytes, 8 of them header, counts
  // as 20.
  WriteShapefileSize(bytes_, shp_.GetLength() - offset - kShpRecordHeaderSize);
  shx_.Write(bytes_.bytes());
}

// The span points into `bytes_`, so it must be written before the buffer is used again.
std::span<const BYTE> CShapefileWriter::EncodeHeader(const CBufferedWriter& file) {
  bytes_.Clear();
  header_.Write(bytes_, file.GetLength());
  return bytes_.bytes();
}

void CShapefileWriter::Close() {
  for (CBufferedWriter* file : {&shp_, &shx_}) {
    // The length passed on here is that of the whole file, records included.
    file->Overwrite(0, EncodeHeader(*file));
    file->Close();
  }
}

void CShapefileWriter::Commit() {
  shp_.Commit();
  shx_.Commit();
}

}  // namespace orvane
