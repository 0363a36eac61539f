/*
 * Keeps the geometry files and the attribute table in step: each exported record adds one shape
 * and one table row. Columns are added first, then `WriteRecords` runs, then `Close`, which puts
 * the new files in place.
 */
#include "data/export/shape_exporter.h"

#include "platform/system/code_page.h"
#include "server/exceptions.h"

namespace orvane {

CShapeExporter::CShapeExporter(std::string_view path, const CodePageMark& mark)
    : shapes_(path), table_(path, mark) {}

void CShapeExporter::AddField(const FieldDescription& description, int source_field, bool recode) {
  table_.AddField(description);
  // The position in `columns_` is also the field number in the table, so both must grow together.
  columns_.push_back({description.type, source_field, recode});
}

void CShapeExporter::WriteRecords(CRecordCursor& cursor) {
  // A table cannot have rows without a field, and readers see no shape that has no row.
  if (columns_.empty()) table_.AddField({.name = "FID", .type = mcInteger, .width = 10});
  for (bool more = cursor.MoveFirst(); more; more = cursor.MoveNext()) {
    const ComPtr<CRecord> record = Require(cursor.GetRecord());
    // Skipped before anything is written, so shapes and rows stay paired. If the second of three
    // records is deleted, the others become rows 0 and 1.
    if (record->IsDeleted()) continue;
    shapes_.WriteShape(*Require(cursor.GetShape()));
    for (int column = 0; column < std::ssize(columns_); ++column) WriteValue(*record, column);
    if (columns_.empty()) table_.WriteInteger(record_count_, 0, Variant(record_count_));
    ++record_count_;
  }
}

void CShapeExporter::WriteValue(const CRecord& record, int column) {
  const auto [type, field, recode] = columns_[column];
  if (type == mcInteger) {
    // The variant carries whole numbers beyond 32 bits, which `GetFieldAsInteger` could not
    // return.
    table_.WriteInteger(record_count_, column, *Require(record.GetFieldAsVariant(field)));
  } else if (type == mcDouble) {
    table_.WriteDouble(record_count_, column, *Require(record.GetFieldAsDouble(field)));
  } else {
    Require(record.GetFieldAsString(field, text_));
    if (recode) text_ = WideToAnsi(AnsiToWide(text_));
    table_.WriteString(record_count_, column, text_);
  }
}

void CShapeExporter::Close() {
  // Every destination is checked before the first is replaced.
  shapes_.Close();
  table_.Close();
  // Both writers must be closed by now: a failure in either `Close` leaves the older files
  // untouched.
  shapes_.Commit();
  table_.Commit();
}

}  // namespace orvane
