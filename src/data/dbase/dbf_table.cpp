/*
 * Opens a dBASE table and reads its rows on demand. The layout is read once from the header;
 * `GetRecord` then seeks to a row and loads its bytes into a record object that is reused between
 * calls.
 */
#include "data/dbase/dbf_table.h"

#include <utility>

#include "platform/com/guard.h"
#include "platform/system/ascii.h"
#include "server/paths.h"

namespace orvane {

CDbfTable::CDbfTable(std::string_view path) : CDbfTable(CFile::Open(path)) {}

// The layout reads from `file_`, and the record shares the layout, so the members must be declared
// in this order.
CDbfTable::CDbfTable(CFile file, std::string code_page)
    : file_(std::move(file)),
      layout_(MakeRef<DbfLayout>(file_)),
      record_(MakeRef<CDbfRecord>(layout_)) {
  layout_->code_page.code_page = std::move(code_page);
}

std::string ReadCodePageFile(std::string_view dbf_path) {
  constexpr std::uint64_t kLongestName = 64;
  return TryOr(std::string(), [&] {
    const CFile file = CFile::Open(CompanionPath(dbf_path, ".cpg"));
    // A longer file counts as having no code page name.
    if (file.GetLength() > kLongestName) return std::string();
    const std::vector<BYTE> bytes = file.ReadAll();
    return std::string(TrimSpace(AsText(bytes)));
  });
}

ComPtr<CRecord> CDbfTable::GetRecord(int index) {
  if (index < 0 || std::cmp_greater_equal(index, layout_->record_count)) return nullptr;
  // A record's texts, each with its terminator, must fit the 16-bit places that it keeps.
  constexpr std::size_t kLongestTexts = 65535;
  // The header check limits the record length alone, so a table may open and still give null for
  // every row.
  if (layout_->record_length() + layout_->fields.GetFieldCount() > kLongestTexts) return nullptr;
  if (!record_->Holds(index)) {
    // A caller may still hold the last record, whose bytes must not change under it.
    MakeUnshared(record_, layout_);
    // With `first_record` 97 and records of 16 bytes, row 2 starts at byte 129.
    file_.Seek(layout_->first_record + layout_->record_length() * index);
    record_->Load(index, file_.Take(layout_->record_length()));
  }
  return record_;
}

}  // namespace orvane
