#pragma once

#include <string_view>

#include "data/dbase/dbf_record.h"

namespace orvane {

/// Reads the attribute table of a shapefile.
class CDbfTable {
 public:
  /// Throws for a file that is missing or has a malformed header.
  explicit CDbfTable(std::string_view path);
  /// `code_page` is the text of the table's ".cpg", if it has one.
  explicit CDbfTable(CFile file, std::string code_page = {});

  FileVersion GetVersion() const { return file_.file().GetVersion(); }

  const CFieldList& GetFieldInfo() const { return layout_->fields; }

  /// As the header claims it: the file may end before.
  std::uint32_t GetRecordCount() const { return layout_->record_count; }

  /// Null for a row beyond the table. Throws when the file ends before the row does.
  ComPtr<CRecord> GetRecord(int index);

  /// Whether that row is marked deleted. Throws as `GetRecord` does; false beyond the table.
  bool IsDeleted(int index) { return GetRecord(index) && record_->IsDeleted(); }

 private:
  CBufferedFile file_;
  ComPtr<DbfLayout> layout_;
  ComPtr<CDbfRecord> record_;  ///< The last one handed out, used again once it has been let go of.
};

/// The trimmed text of the ".cpg" beside a table; empty when there is none or it cannot be read.
std::string ReadCodePageFile(std::string_view dbf_path);

}  // namespace orvane
