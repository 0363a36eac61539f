/*
 * Learns a MapInfo table's kind, encoding, field count and parts from the statements in its ".tab"
 * text, the list in a seamless table's ".dat" and a number in the ".map". ReadTabHeader comes
 * first: the charset functions take its result as their fallback and call it again for the tables
 * that a view or a seamless table names. Those functions make do when a listed table cannot be
 * read, while the other readers throw.
 */
#include "data/mapinfo/tab_header.h"

#include <algorithm>
#include <optional>

#include "data/dbase/dbf_table.h"
#include "data/field_info.h"
#include "platform/com/guard.h"
#include "platform/system/ascii.h"
#include "platform/system/saturate.h"
#include "server/buffered_file.h"
#include "server/exceptions.h"
#include "server/number_text.h"
#include "server/paths.h"

namespace orvane {
namespace {

constexpr std::uint64_t kLargestTabFile = 1024 * 1024;
constexpr std::uint64_t kRegionCountOffset = 0x144;

/// What follows the words on the first line that begins with them, in any case.
std::optional<std::string_view> FindStatement(std::string_view text, std::string_view words) {
  // Trimming also has to remove the line break that the last pass left in front, or the next line
  // would come out empty and the loop would not advance. Given "Fields 3" and the word "Fields",
  // the result is "3".
  while (!(text = TrimSpace(text)).empty()) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    if (StartsWithIgnoringCase(line, words)) return TrimSpace(line.substr(words.size()));
    text.remove_prefix(line.size());
  }
  return std::nullopt;
}

TabHeader::Kind KindOf(std::string_view text) {
  // Asked first, because a view need not have a "Fields" statement, while any other table without
  // one is refused.
  if (FindStatement(text, "Create View")) return TabHeader::Kind::kView;
  if (!FindStatement(text, "Fields")) throw CArchiveException();
  return FindStatement(text, R"("\IsSeamless" = "TRUE")") ? TabHeader::Kind::kSeamless
                                                          : TabHeader::Kind::kNative;
}

/// The names that a comma-separated list holds, without the blanks around them.
std::vector<std::string> SplitList(std::string_view list) {
  std::vector<std::string> names;
  // The bound includes list.size(), so an empty list gives one empty name. For "A, B" the names
  // start at 0 and 2, and the next start, 5, is past the size of 4.
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t end = std::min(list.find(',', start), list.size());
    names.emplace_back(TrimSpace(list.substr(start, end - start)));
    start = end + 1;
  }
  return names;
}

/// Whether GDAL hands out the texts of the table at `path` in UTF-8; `fallback` when it is
/// unreadable.
bool TextsInUtf8(const std::string& path, bool fallback) {
  return TryOr(fallback, [&] { return ReadTabHeader(path).names_charset; });
}

}  // namespace

TabHeader ReadTabHeader(std::string_view path) {
  Require(EqualsIgnoringCase(GetFileExtension(path), kTabExtension));
  const CFile file = CFile::Open(path);
  // Checked before ReadAll, so that a huge file with this extension is not brought into memory.
  if (file.GetLength() > kLargestTabFile) throw CArchiveException();
  const std::vector<BYTE> bytes = file.ReadAll();
  const std::string_view text = AsText(bytes);
  const std::optional<std::string_view> charset = FindStatement(text, "!charset");
  // Texts count as UTF-8 if the file names a character set other than "Neutral"; without the
  // statement they are taken as stored.
  TabHeader header{KindOf(text), charset && !EqualsIgnoringCase(*charset, "Neutral")};
  if (header.kind == TabHeader::Kind::kView) {
    // A view without "From" gets one empty title, not two tables, so ReadFieldCharsets gives all
    // its fields the view's own flag.
    header.view_tables = SplitList(FindStatement(text, "From").value_or(""));
  } else {
    header.field_count = ParseInteger(FindStatement(text, "Fields").value_or(""));
  }
  return header;
}

std::vector<bool> ReadFieldCharsets(std::string_view path, const TabHeader& header,
                                    int field_count) {
  std::vector<bool> charsets(field_count, header.names_charset);
  if (header.kind != TabHeader::Kind::kView || header.view_tables.size() != 2) return charsets;
  const auto table_path = [&](const std::string& title) {
    return MakePath(GetFileDirectory(path), title, kTabExtension);
  };
  const std::string shown = table_path(header.view_tables[1]);
  const int shown_fields = TryOr(0, [&] { return ReadTabHeader(shown).field_count; });
  const bool shown_charset = TextsInUtf8(shown, header.names_charset);
  const bool added_charset = TextsInUtf8(table_path(header.view_tables[0]), header.names_charset);
  for (int field = 0; field < field_count; ++field) {
    // If the shown table has 4 fields and the view 6, fields 0 to 3 follow the shown table and 4
    // and 5 the added one.
    charsets[field] = field < shown_fields ? shown_charset : added_charset;
  }
  return charsets;
}

std::vector<bool> ReadSeamlessCharsets(std::string_view path, const TabHeader& header) {
  std::vector<bool> charsets;
  // The vector lives outside the guard, so a failure partway keeps the flags of the rows already
  // read. It stays empty if the list cannot be opened or has no "Table" field.
  TryOr(false, [&] {
    CDbfTable list(CompanionPath(path, ".dat"));
    const std::optional<int> field = FindFieldIndex(list.GetFieldInfo(), "Table");
    std::string name;
    for (int row = 0; field; ++row) {
      const ComPtr<CRecord> record = list.GetRecord(row);
      // The first row that cannot be read ends the list. Deleted rows are not skipped, so a flag's
      // index is its row number.
      if (!record || !record->GetFieldAsString(*field, name)) break;
      charsets.push_back(TextsInUtf8(MakePath(GetFileDirectory(path), name), header.names_charset));
    }
    return true;
  });
  return charsets;
}

std::vector<std::string> ReadFirstSeamlessTables(std::string_view path) {
  CDbfTable list(CompanionPath(path, ".dat"));
  const int field = *Require(FindFieldIndex(list.GetFieldInfo(), "Table"));
  const int rows = Saturate(list.GetRecordCount());
  Require(rows > 0 && list.GetRecord(rows - 1));  // The file holds every row that it claims.
  std::vector<std::string> tables;
  std::string name;
  for (int row = 0; row < rows; ++row) {
    Require(Require(list.GetRecord(row))->GetFieldAsString(field, name));
    tables.push_back(MakePath(GetFileDirectory(path), name));
    // The path is added before this test, so deleted rows are included: if rows 0 and 1 are
    // deleted and row 2 is not, three paths come back. If all are deleted, the loop runs out and
    // the list is refused.
    if (!list.IsDeleted(row)) return tables;
  }
  throw CArchiveException();
}

int ReadRegionCount(std::string_view tab_path) {
  CBufferedFile file(CFile::Open(CompanionPath(tab_path, ".map")));
  // Goes straight to the count, so the time taken does not depend on the size of the map. The
  // number is returned as the file states it, without counting any objects.
  file.Seek(kRegionCountOffset);
  return file.ReadValue<LONG>();
}

}  // namespace orvane
