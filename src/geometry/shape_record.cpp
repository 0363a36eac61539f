#include "geometry/shape_record.h"

#include <algorithm>
#include <array>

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

/// The bytes may lie in `storage` itself.
template <class T>
std::span<T> CopyAligned(std::span<const BYTE> bytes, CMemBuffer<T>& storage) {
  const std::span<T> values = storage.GetBuffer(bytes.size() / sizeof(T));
  if (values.size() == 1) {
    std::memmove(values.data(), bytes.data(), sizeof(T));  // The commonest size, without a call.
  } else if (!values.empty()) {
    std::memmove(values.data(), bytes.data(), bytes.size());
  }
  return values;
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
  std::array<BYTE, kHeaderSize> header;
  file.ReadExactly(header);
  const std::size_t size = RecordSize(header);
  if (size - kHeaderSize > file.GetRemaining()) throw CArchiveException();

  // A large record is nearly all points, so it is read to where they will stay.
  const std::span<DPoint> room = point_storage_.GetBuffer(size / sizeof(DPoint) + 1);
  const std::span<BYTE> record(reinterpret_cast<BYTE*>(room.data()), size);
  std::ranges::copy(header, record.begin());
  file.ReadExactly(record.subspan(kHeaderSize));
  LoadRecord(record);
}

void CShapeRecord::Reset(ShapeType type) {
  type_ = type;
  extent_ = {};
  starts_ = {};
  points_ = {};
}

void CShapeRecord::AddPart(std::span<const DPoint> points) {
  const std::size_t start = points_.size();
  points_ = point_storage_.GetBuffer(start + points.size());
  std::ranges::copy(points, points_.begin() + start);
  extent_.Union(DRect::Around(points));
  if (IsPointType(type_) && !starts_.empty()) return;
  starts_ = start_storage_.GetBuffer(starts_.size() + 1);
  starts_.back() = static_cast<UINT>(start);
}

}  // namespace orvane
