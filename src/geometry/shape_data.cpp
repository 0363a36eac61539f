/*
 * Turns a geometry into the bytes of a shapefile record and back. Writing works out the content
 * size first, because the header that states it comes before the content, and then appends box,
 * counts, part starts and points in the order of the format. Reading is left to `CShapeRecord`.
 * `WriteShapeRecord` lets a failure through as an exception, while the two functions for variants
 * turn it into an empty result.
 */
#include "geometry/shape_data.h"

#include <utility>

#include "geometry/bounding_box.h"
#include "geometry/shape_type_code.h"
#include "platform/com/guard.h"

namespace orvane {
namespace {

std::size_t CountPartPoints(const IGeometry& geometry) {
  std::size_t count = 0;
  geometry.ForEachPart([&](std::span<const DPoint> part) { count += part.size(); });
  return count;
}

/// The bytes that follow the type code.
std::size_t ContentSize(ShapeType type, std::size_t parts, std::size_t points) {
  if (!IsValidShapeType(type)) return 0;
  if (type == mcPointShape) return points == 1 ? sizeof(DPoint) : 0;
  // A multipoint stores its point count alone; a line or polygon stores both counts and a start
  // for each part, so 2 parts take 4 integers.
  const std::size_t integers = type == mcMultiPointShape ? 1 : 2 + parts;
  return sizeof(BoundingBox) + integers * sizeof(LONG) + points * sizeof(DPoint);
}

void WritePartStarts(ByteWriter& out, const IGeometry& geometry, LONG point_count) {
  LONG start = 0;
  geometry.ForEachPart([&](std::span<const DPoint> part) {
    // An empty last part would start at the point count, which `CShapeRecord` rejects when
    // reading: parts of 3 and 0 points give the starts 0 and 3, and 3 is not below 3. Without any
    // points all starts are 0 and pass.
    Require(start < point_count || point_count == 0);
    out.Write<LONG>(start);
    start += static_cast<LONG>(part.size());
  });
}

}  // namespace

void WriteShapeRecord(ByteWriter& out, const IGeometry& geometry, LONG record_number,
                      const DRect& box) {
  const ShapeType type = geometry.GetShapeType();
  const std::size_t parts = geometry.GetPartCount(), points = CountPartPoints(geometry);
  const std::size_t content_size = ContentSize(type, parts, points);
  // The length is in 16-bit words and covers the type code, but not the eight bytes before it.
  const std::size_t words = (sizeof(LONG) + content_size) / 2;
  // Checked before anything is appended; it also keeps the counts cast below within a `LONG`.
  Require(std::in_range<LONG>(words));

  out.WriteBigEndian<LONG>(record_number);
  out.WriteBigEndian<LONG>(static_cast<LONG>(words));
  out.Write<LONG>(ShapeTypeToShpType(type));
  if (content_size == 0) return;

  const bool has_parts = !IsPointType(type);
  if (type != mcPointShape) {
    out.Write<BoundingBox>(DRectToBoundingBox(box));
    if (has_parts) out.Write<LONG>(static_cast<LONG>(parts));
    out.Write<LONG>(static_cast<LONG>(points));
    if (has_parts) WritePartStarts(out, geometry, static_cast<LONG>(points));
  }
  geometry.ForEachPart([&](std::span<const DPoint> part) { out.WriteAll<DPoint>(part); });
}

Variant EncodeShapeData(const IGeometry& geometry) {
  return TryOr({}, [&] {
    ByteWriter record;
    WriteShapeRecord(record, geometry, 1, geometry.Extent());
    return Variant::Bytes(record.bytes());
  });
}

ComPtr<CShapeRecord> DecodeShapeData(const VARIANT& data) {
  return TryOr(nullptr, [&] {
    auto record = MakeRef<CShapeRecord>();
    record->LoadRecord(*Require(VariantBytes(data)));
    return record;
  });
}

}  // namespace orvane
