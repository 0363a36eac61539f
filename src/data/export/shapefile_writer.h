#pragma once

#include <string_view>

#include "geometry/geometry.h"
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
  void WriteHeader(CBufferedWriter& file) const;

  CBufferedWriter shp_;
  CBufferedWriter shx_;
  ShapeType type_ = kNullShape;
  DRect extent_;
  LONG record_count_ = 0;
  ByteWriter record_;
};

}  // namespace orvane
