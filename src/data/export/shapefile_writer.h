#pragma once

#include <string_view>

#include "data/shapefile/shapefile_header.h"
#include "platform/system/byte_writer.h"
#include "server/buffered_writer.h"

namespace orvane {

/// Writes the geometry of a shapefile: the ".shp" file and the ".shx". Whatever fails throws.
class CShapefileWriter {
 public:
  explicit CShapefileWriter(std::string_view path);

  /// Takes null shapes, and shapes with points that are all of one type. Of a point shape it
  /// writes the first point.
  void WriteShape(const IGeometry& shape);

  /// Completes both files, still under their temporary names.
  void Close();
  void Commit();

 private:
  void EncodeNullShape();
  void EncodeShape(const IGeometry& shape);
  void AppendRecord();
  std::span<const BYTE> EncodeHeader(const CBufferedWriter& file);

  CBufferedWriter shp_;
  CBufferedWriter shx_;
  ShapefileHeader header_;
  LONG record_count_ = 0;
  ByteWriter bytes_;  ///< What is to be written next.
};

}  // namespace orvane
