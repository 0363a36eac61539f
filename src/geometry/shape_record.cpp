#include "geometry/shape_record.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "geometry/bounding_box.h"
#include "geometry/shape_type_code.h"
#include "platform/system/byte_reader.h"

namespace orvane {
namespace {

constexpr std::size_t kContentLengthOffset = 4;
constexpr std::size_t kTypeCodeOffset = 8;

/// What stands for the part starts of a point or a multipoint, which store none.
constexpr std::array<BYTE, sizeof(UINT)> kOnePartFromZero{};

/// The parts and points of a record, in its bytes.
struct Runs {
  std::span<const BYTE> starts, points;
};

template <class T>
std::span<const BYTE> TakeArray(ByteReader& reader, LONG count) {
  return reader.Take(reader.CheckCount(count, sizeof(T)) * sizeof(T));
}

/// A part may be empty, but only a shape without points has one at its end.
void CheckStarts(const Runs& runs) {
  const std::size_t limit = std::max<std::size_t>(runs.points.size() / sizeof(DPoint), 1);
  ByteReader starts(runs.starts);
  for (UINT previous = 0; starts.remaining() > 0;) {
    const UINT start = starts.Read<UINT>();
    if (start < previous || start >= limit) throw CArchiveException();
    previous = start;
  }
}

/// Reads what follows the box.
Runs ReadRuns(ShapeType type, ByteReader& content) {
  if (IsPointType(type)) {
    const LONG point_count = type == mcPointShape ? 1 : content.Read<LONG>();
    return {kOnePartFromZero, TakeArray<DPoint>(content, point_count)};
  }
  const LONG part_count = content.Read<LONG>(), point_count = content.Read<LONG>();
  const Runs runs{TakeArray<UINT>(content, part_count), TakeArray<DPoint>(content, point_count)};
  CheckStarts(runs);
  return runs;
}

/// The values where they lie in `storage` already, aligned; else a copy at its start. The bytes
/// may lie in `storage` itself.
template <class T>
std::span<T> CopyAligned(std::span<const BYTE> bytes, CMemBuffer<T>& storage) {
  if (storage.Holds(bytes) && reinterpret_cast<std::uintptr_t>(bytes.data()) % alignof(T) == 0) {
    return {reinterpret_cast<T*>(const_cast<BYTE*>(bytes.data())), bytes.size() / sizeof(T)};
  }
  const std::span<T> values = storage.GetBuffer(bytes.size() / sizeof(T));
  if (values.size() == 1) {
    std::memmove(values.data(), bytes.data(), sizeof(T));  // The commonest size, without a call.
  } else if (!values.empty()) {
    std::memmove(values.data(), bytes.data(), bytes.size());
  }
  return values;
}

/// Where the points of a record begin, as far as its first bytes tell: a line's or a polygon's
/// depend on its part count. Only the remainder by a point's alignment is of use.
std::size_t PointsOffset(std::span<const BYTE> first) {
  constexpr std::size_t kAfterType = kTypeCodeOffset + sizeof(LONG);
  constexpr std::size_t kAfterBox = kAfterType + sizeof(BoundingBox);
  ByteReader reader(first);
  reader.Seek(kTypeCodeOffset);
  const ShapeType type = ShpTypeToShapeType(reader.Read<LONG>());
  if (type == mcPointShape) return kAfterType;
  if (IsPointType(type)) return kAfterBox + sizeof(LONG);
  if (type == kNullShape || first.size() < kAfterBox + sizeof(LONG)) return 0;
  reader.Seek(kAfterBox);
  return kAfterBox + 2 * sizeof(LONG) + sizeof(UINT) * std::size_t{reader.Read<UINT>()};
}

}  // namespace

std::size_t CShapeRecord::RecordSize(std::span<const BYTE> bytes) {
  ByteReader header(ByteReader(bytes).Take(kHeaderSize));
  header.Seek(kContentLengthOffset);
  const std::int64_t words = header.ReadBigEndian<LONG>();
  const std::int64_t size = std::int64_t{kTypeCodeOffset} + 2 * words;
  if (std::cmp_less(size, kHeaderSize)) throw CArchiveException();
  return static_cast<std::size_t>(size);
}

void CShapeRecord::LoadRecord(std::span<const BYTE> bytes) {
  Reset(kNullShape);
  ByteReader record(ByteReader(bytes).Take(RecordSize(bytes)));
  record.Seek(kTypeCodeOffset);
  const ShapeType type = ShpTypeToShapeType(record.Read<LONG>());
  if (type == kNullShape) return;

  if (type != mcPointShape) extent_ = BoundingBoxToDRect(record.Read<BoundingBox>());
  const Runs runs = ReadRuns(type, record);
  starts_ = CopyAligned(runs.starts, start_storage_);
  points_ = CopyAligned(runs.points, point_storage_);
  type_ = type;
}

void CShapeRecord::LoadRecord(CBufferedFile& file) {
  Reset(kNullShape);
  // The header, and the box and part count of a line or a polygon.
  std::array<BYTE, kHeaderSize + sizeof(BoundingBox) + sizeof(LONG)> first;
  file.ReadExactly(std::span(first).first(kHeaderSize));
  const std::size_t size = RecordSize(first);
  if (size - kHeaderSize > file.GetRemaining()) throw CArchiveException();
  const std::size_t known = std::min(size, first.size());
  file.ReadExactly(std::span(first).subspan(kHeaderSize, known - kHeaderSize));

  // A large record is nearly all points, so it is read to where they will stay: shifted so that
  // they are aligned there.
  const std::size_t shift =
      (alignof(DPoint) - PointsOffset(std::span(first).first(known)) % alignof(DPoint)) %
      alignof(DPoint);
  const std::span<DPoint> room = point_storage_.GetBuffer(size / sizeof(DPoint) + 2);
  const std::span<BYTE> record(reinterpret_cast<BYTE*>(room.data()) + shift, size);
  std::ranges::copy(std::span(first).first(known), record.begin());
  file.ReadExactly(record.subspan(known));
  LoadRecord(record);
}

void CShapeRecord::Reset(ShapeType type) {
  type_ = type;
  extent_ = {};
  starts_ = {};
  points_ = {};
}

void CShapeRecord::AddPart(std::span<const DPoint> points) {
  // Points that were read where they lie in the storage move to its start first.
  if (const std::span<DPoint> moved = point_storage_.GetBuffer(points_.size());
      moved.data() != points_.data() && !points_.empty()) {
    std::memmove(moved.data(), points_.data(), points_.size_bytes());
    points_ = moved;
  }
  const std::size_t start = points_.size();
  points_ = point_storage_.GetBuffer(start + points.size());
  std::ranges::copy(points, points_.begin() + start);
  extent_.Union(DRect::Around(points));
  if (IsPointType(type_) && !starts_.empty()) return;
  starts_ = start_storage_.GetBuffer(starts_.size() + 1);
  starts_.back() = static_cast<UINT>(start);
}

}  // namespace orvane
