/*
 * Exports a cursor's records as a shapefile. The first record alone decides which fields become
 * columns and which code page the texts keep; the exporter then goes through the cursor from the
 * start again. A failed `Require` or another exception on the way ends in false.
 */
#include "data/export/export_recordset.h"

#include "data/export/shape_exporter.h"
#include "platform/com/guard.h"
#include "platform/system/ascii.h"
#include "server/exceptions.h"

namespace orvane {
namespace {

std::vector<int> ExportedFields(const CFieldInfo& fields) {
  std::vector<int> exported;
  for (int field = 0; field < fields.GetFieldCount(); ++field) {
    std::string name;
    // A field whose name cannot be had is exported too.
    if (!fields.GetFieldName(field, name) || !EqualsIgnoringCase(name, kShapeDataField)) {
      exported.push_back(field);
    }
  }
  return exported;
}

/// The mark of the table whose bytes every text is, when there is one such table; else none, and
/// the texts go into the ANSI code page.
CodePageMark SharedMark(const CRecord& record, const std::vector<int>& fields) {
  std::optional<CodePageMark> shared;
  for (const int field : fields) {
    if (record.GetFieldInfo().GetFieldType(field) != mcChar) continue;
    const CodePageMark* mark = record.GetTextMark(field);
    // One text without a mark, or two marks that differ, rule out copying the bytes under a common
    // mark. A first text field with no mark ends the search at once.
    if (!mark || (shared && *shared != *mark)) return {};
    shared = *mark;
  }
  // Without any text field this is an empty mark.
  return shared.value_or(CodePageMark());
}

}  // namespace

bool ExportRecordset(CRecordCursor& cursor, std::string_view path) {
  return TryOr(false, [&] {
    Require(cursor.MoveFirst());
    const ComPtr<CRecord> first = Require(cursor.GetRecord());
    const std::vector<int> fields = ExportedFields(first->GetFieldInfo());
    const CodePageMark mark = SharedMark(*first, fields);
    CShapeExporter exporter(path, mark);
    for (const int field : fields) {
      // Texts are recoded only when no mark is shared, and then only in fields that have a mark of
      // their own.
      exporter.AddField(DescribeField(first->GetFieldInfo(), field), field,
                        mark.IsEmpty() && first->GetTextMark(field));
    }
    exporter.WriteRecords(cursor);
    exporter.Close();
    return true;
  });
}

}  // namespace orvane
