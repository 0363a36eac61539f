#pragma once

#include <optional>
#include <string_view>

#include "data/dbase/dbf_table.h"
#include "data/index/stx_index_reader.h"
#include "data/record_table.h"
#include "data/shapefile/shapefile_directories.h"
#include "data/shapefile/shapefile_header.h"

namespace orvane {

/// The data source over an ESRI shapefile. Opening it reads the headers and none of the records.
class CShapefileLayer final : public CRecordTable {
 public:
  /// Throws unless the ".shp" and ".shx" files open. Without a readable ".dbf" the source has no
  /// fields, and neither index nor coordinate system.
  CShapefileLayer(std::string_view path, bool use_index);

  SourceKind GetSourceKind() const override { return SourceKind::kShapefile; }
  ShapeType GetShapeType() const override { return header_.type; }
  DRect GetExtent() const override { return header_.extent; }
  const CFieldInfo& GetFieldInfo() const override;
  void Close() override;

  int GetRecordCount() const override { return record_count_; }
  bool IsClosed() const override { return !shp_; }
  bool ReadShape(int index, CShapeRecord& shape) override;
  ComPtr<CRecord> GetRecord(int index) override { return dbf_ ? dbf_->GetRecord(index) : nullptr; }
  std::optional<DRect> GetRecordExtent(int index) override;

 private:
  std::optional<CBitArray> SearchIndex(const DRect& box) override;
  std::shared_ptr<const CRecordDirectory> GetRecordDirectory() override;

  void OpenCompanions(std::string_view path, bool use_index);

  /// The geometry file, at the start of the record.
  CBufferedFile& SeekRecord(int index);

  /// Whether the files are still those that were opened, as they were.
  bool IsAsOpened() const;

  std::optional<CBufferedFile> shp_;
  ShapefileVersion version_;
  ShapefileHeader header_;
  std::optional<CBufferedFile> shx_;
  int record_count_;
  std::optional<CDbfTable> dbf_;
  std::optional<CStxIndexReader> index_;
};

/// Null when the path does not name a shapefile.
ComPtr<CDataSourceBase> OpenShapefile(std::string_view path);

}  // namespace orvane
