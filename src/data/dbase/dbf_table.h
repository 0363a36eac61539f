#pragma once

#include <string_view>

#include "data/dbase/dbf_record.h"

namespace orvane {

/// Reads the attribute table of a shapefile.
class CDbfTable {
 public:
  /// Throws for a file that is missing or has a malformed header.
  explicit CDbfTable(std::string_view path);
  explicit CDbfTable(CFile file);

  FileVersion GetVersion() const { return file_.file().GetVersion(); }

  const CFieldList& GetFieldInfo() const { return layout_->fields; }

  /// Null for a row beyond the table. Throws when the file ends before the row does.
  ComPtr<CRecord> GetRecord(int index);

 private:
  CBufferedFile file_;
  ComPtr<DbfLayout> layout_;
  ComPtr<CDbfRecord> record_;  ///< The last one handed out, used again once it has been let go of.
};

}  // namespace orvane
