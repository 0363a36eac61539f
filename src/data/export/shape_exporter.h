#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/export/dbf_writer.h"
#include "data/export/shapefile_writer.h"
#include "data/record_cursor.h"

namespace orvane {

/// Writes features as a shapefile. Whatever fails throws. Older files of the same names, which may
/// be the very ones being read, stay as they are until `Close` has completed all three new ones.
class CShapeExporter {
 public:
  /// The path's extension is ignored. The texts keep the code page of `mark`; with none, they are
  /// in the ANSI code page, and the table says so.
  explicit CShapeExporter(std::string_view path, const CodePageMark& mark = {});

  /// Adds a column that takes its values from that field of the records. With `recode` its texts
  /// are brought into the ANSI code page as the library reads them.
  void AddField(const FieldDescription& description, int source_field, bool recode = false);

  /// Writes every record of the cursor, from the first on, but those deleted. Without columns the
  /// rows are numbered.
  void WriteRecords(CRecordCursor& cursor);

  void Close();

 private:
  struct Column {
    FieldType type;
    int source_field;
    bool recode;
  };

  void WriteValue(const CRecord& record, int column);

  CShapefileWriter shapes_;
  CDbfWriter table_;
  std::vector<Column> columns_;
  int record_count_ = 0;
  std::string text_;
};

}  // namespace orvane
