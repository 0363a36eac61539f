#include "data/shapefile/shapefile_layer.h"

#include <algorithm>

#include "geometry/bounding_box.h"
#include "geometry/shape_record.h"
#include "geometry/shape_type_code.h"
#include "platform/com/guard.h"
#include "platform/system/saturate.h"
#include "server/paths.h"

namespace orvane {
namespace {

int CountRecords(const CBufferedFile& shx) {
  if (shx.GetLength() < ShapefileHeader::kSize) return 0;
  return Saturate((shx.GetLength() - ShapefileHeader::kSize) / kShxEntrySize);
}

/// Keeps the header's bytes, and gives them.
std::span<const BYTE> Keep(std::span<const BYTE> header, ShapefileVersion& version) {
  std::ranges::copy(header.first(version.header.size()), version.header.begin());
  return header;
}

}  // namespace

CShapefileLayer::CShapefileLayer(std::string_view path, bool use_index)
    : shp_(CFile::Open(path)),
      header_(ShapefileHeader::Read(Keep(shp_->Take(ShapefileHeader::kSize), version_))),
      shx_(CFile::Open(CompanionPath(path, ".shx"))),
      record_count_(CountRecords(*shx_)) {
  version_.shp = shp_->file().GetVersion();
  version_.shx = shx_->file().GetVersion();
  OpenCompanions(path, use_index);
}

void CShapefileLayer::OpenCompanions(std::string_view path, bool use_index) {
  dbf_ = TryOr(std::nullopt, [&] { return std::optional<CDbfTable>(CompanionPath(path, ".dbf")); });
  if (!dbf_) return;
  if (use_index) index_ = CStxIndexReader::Open(path, kShapefileIndexExtension, record_count_);
  LoadCoordSystem(CompanionPath(path, ".prj"));
}

const CFieldInfo& CShapefileLayer::GetFieldInfo() const {
  static const CFieldList kNoFields;
  return dbf_ ? dbf_->GetFieldInfo() : kNoFields;
}

void CShapefileLayer::Close() {
  shp_.reset();
  shx_.reset();
  dbf_.reset();
  index_.reset();
}

bool CShapefileLayer::ReadShape(int index, CShapeRecord& shape) {
  CBufferedFile& file = SeekRecord(index);
  const std::size_t size = CShapeRecord::RecordSize(file.Peek(CShapeRecord::kHeaderSize));
  if (size <= CBufferedFile::kLargestWindow) {
    shape.LoadRecord(file.Take(size));
  } else {
    shape.LoadRecord(file);
  }
  return true;
}

std::optional<DRect> CShapefileLayer::GetRecordExtent(int index) {
  CBufferedFile& record = SeekRecord(index);
  record.Take(kShpRecordHeaderSize);  // Not skipped: reading the shape finds it in the window then.
  const ShapeType type = ShpTypeToShapeType(record.ReadValue<LONG>());
  if (type == kNullShape) return std::nullopt;
  if (type != mcPointShape) return BoundingBoxToDRect(record.ReadValue<BoundingBox>());
  const auto [x, y] = record.ReadValue<DPoint>();
  return DRect{x, y, x, y};
}

std::optional<CBitArray> CShapefileLayer::SearchIndex(const DRect& box) {
  return index_ ? index_->Search(box) : std::nullopt;
}

/// Only for a version that is settled and that the source still reads. Files written since they
/// were opened are read afresh, record by record.
std::shared_ptr<const CRecordDirectory> CShapefileLayer::GetRecordDirectory() {
  return TryOr(nullptr, [&]() -> std::shared_ptr<const CRecordDirectory> {
    if (IsClosed()) return nullptr;
    if (!IsAsOpened()) {
      shp_->Refresh();
      shx_->Refresh();
      return nullptr;
    }
    if (!version_.IsSettled()) return nullptr;
    return CShapefileDirectories::Shared().Get(version_, record_count_, [&](int index) {
      return TryOr(std::nullopt, [&] { return GetRecordExtent(index); });
    });
  });
}

bool CShapefileLayer::IsAsOpened() const {
  return shp_->file().GetVersion() == version_.shp && shx_->file().GetVersion() == version_.shx;
}

CBufferedFile& CShapefileLayer::SeekRecord(int index) {
  shx_.value().Seek(ShapefileHeader::kSize + kShxEntrySize * index);
  ByteReader entry(shx_->Take(kShxEntrySize));
  shp_->Seek(ReadShapefileSize(entry));
  return *shp_;
}

ComPtr<CDataSourceBase> OpenShapefile(std::string_view path) {
  return TryOr(nullptr, [&] { return MakeRef<CShapefileLayer>(path, /*use_index=*/true); });
}

}  // namespace orvane
