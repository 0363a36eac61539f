#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/dbase/dbf_table.h"
#include "data/field_list.h"
#include "data/index/stx_index_reader.h"
#include "data/record_table.h"
#include "data/shapefile/shapefile_directories.h"
#include "data/shapefile/shapefile_header.h"

namespace orvane {

/// The data source over an ESRI shapefile. Opening it reads the headers and none of the records.
///
/// A server keeps a source for many requests while its files are replaced: copied over in place,
/// appended to, cut short, or renamed onto. So each search, and each look at the extent or the
/// fields, first finds whether the files at the paths are still those that it holds, as they were,
/// and opens them anew when not. A file that changed too recently to be told from a later change in
/// the same tick of the clock is opened anew each time, until it has settled. When opening anew
/// fails, the source goes on with the files it holds, read as they are now, and tries again next
/// time.
class CShapefileLayer final : public CRecordTable {
 public:
  /// Throws unless the ".shp" and ".shx" files open. Without a readable ".dbf" the source has no
  /// fields, and neither index nor coordinate system.
  CShapefileLayer(std::string_view path, bool use_index);
  ~CShapefileLayer() override;

  SourceKind GetSourceKind() const override { return SourceKind::kShapefile; }
  ShapeType GetShapeType() const override { return header_.type; }
  DRect GetExtent() const override;
  const CFieldInfo& GetFieldInfo() const override;
  void Close() override;

  int GetRecordCount() const override { return record_count_; }
  bool IsClosed() const override { return !files_; }
  bool ReadShape(int index, CShapeRecord& shape) override;
  ComPtr<CRecord> GetRecord(int index) override;
  std::optional<DRect> GetRecordExtent(int index) override;

 private:
  struct Files;

  std::optional<CBitArray> SearchIndex(const DRect& box) override;
  std::shared_ptr<const CRecordDirectory> GetRecordDirectory() override;

  /// Takes up what the files say now.
  void Take(std::unique_ptr<Files> files) const;

  /// Opens the files anew unless they are still those that it holds, as they were.
  void Follow() const;

  /// Throws once the source is closed.
  Files& files() const;

  /// The geometry file, at the start of the record.
  CBufferedFile& SeekRecord(int index);

  std::string path_;
  bool use_index_;
  // What the files said when last opened. The header and the count stay when the source is closed.
  mutable ShapefileHeader header_;
  mutable int record_count_ = 0;
  mutable CFieldList fields_;
  mutable std::unique_ptr<Files> files_;
};

/// Null when the path does not name a shapefile.
ComPtr<CDataSourceBase> OpenShapefile(std::string_view path);

}  // namespace orvane
