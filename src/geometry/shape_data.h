#pragma once

#include "geometry/shape_record.h"
#include "platform/com/variant.h"
#include "platform/system/byte_writer.h"

// A geometry as the bytes of one shapefile record, which is also what `ShapeData` holds.

namespace orvane {

/// Appends the record, header included, with `box` as its box. A null shape, and a point shape
/// that has not exactly one point, give a point record without content. Throws `CUserException`
/// for a line or polygon that has points but not in its last part, and for too large a shape.
void WriteShapeRecord(ByteWriter& out, const IGeometry& geometry, LONG record_number,
                      const DRect& box);

/// The record, numbered 1, as an array of bytes; empty when it cannot be written.
Variant EncodeShapeData(const IGeometry& geometry);

/// Null unless the value is an array of bytes that begins with a sound record.
ComPtr<CShapeRecord> DecodeShapeData(const VARIANT& data);

}  // namespace orvane
