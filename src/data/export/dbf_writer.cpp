#include "data/export/dbf_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "platform/com/exact_number.h"
#include "platform/com/variant_change_type.h"
#include "platform/system/byte_reader.h"
#include "platform/system/code_page.h"
#include "platform/system/path.h"
#include "server/exceptions.h"
#include "server/file.h"
#include "server/paths.h"

namespace orvane {
namespace {

DBFFieldType ToDbfType(FieldType type) {
  Require(type >= mcChar && type <= mcDate);
  return type == mcInteger ? FTInteger : type == mcDouble ? FTDouble : FTString;
}

/// As much of the text as fits, without half a UTF-8 character at its end.
std::string_view CutText(std::string_view text, std::size_t width) {
  if (text.size() <= width) return text;
  if (AnsiToUtf8(text) == text) {
    while (width > 0 && (text[width] & 0xC0) == 0x80) --width;
  }
  return text.substr(0, width);
}

/// Left to itself, shapelib seeks before every row, which makes the C library write, seek and read
/// each time. So it is spared the seeks that go nowhere, and the end mark that it would seek back
/// over. The language driver goes into the header; a ".cpg" is written apart.
DBFHandle CreateTable(const std::string& native_path, BYTE language_driver) {
  SAHooks hooks;
  SASetupDefaultHooks(&hooks);
  hooks.FSeek = [](SAFile handle, SAOffset offset, int origin) -> SAOffset {
    auto* file = reinterpret_cast<std::FILE*>(handle);
    if (origin == SEEK_SET && std::cmp_equal(std::ftell(file), offset)) return 0;
    return std::fseek(file, static_cast<long>(offset), origin);
  };
  const std::string driver = "LDID/" + std::to_string(language_driver);
  DBFHandle table =
      Require(DBFCreateLL(native_path.c_str(), language_driver ? driver.c_str() : nullptr, &hooks));
  DBFSetWriteEndOfFileChar(table, false);
  return table;
}

}  // namespace

CDbfWriter::CDbfWriter(std::string_view path, const CodePageMark& mark)
    : pending_(CompanionPath(path, ".dbf")),
      table_(CreateTable(NativePath(pending_.path()), mark.language_driver)),
      code_page_path_(CompanionPath(path, ".cpg")),
      code_page_file_(mark.IsEmpty() ? AnsiCodePageName() : mark.code_page) {
  if (!code_page_file_.empty()) {
    pending_code_page_.emplace(code_page_path_);
    pending_code_page_->file().Write(AsBytes(code_page_file_));
  }
}

void CDbfWriter::AddField(const FieldDescription& field) {
  Require(DBFAddField(table_.get(), field.name.c_str(), ToDbfType(field.type), field.width,
                      field.decimals) >= 0);
}

void CDbfWriter::WriteString(int record, int field, std::string_view text) {
  cell_ = CutText(text, table_->panFieldSize[field]);
  WriteCell(record, field);
}

void CDbfWriter::WriteDouble(int record, int field, double value) {
  char text[600];  // Up to 309 digits before the point, and a table's 255 after it.
  const auto [end, error] = std::to_chars(text, std::end(text), value, std::chars_format::fixed,
                                          table_->panFieldDecimals[field]);
  Require(std::isfinite(value) && error == std::errc());
  WriteNumber(record, field, {text, end});
}

void CDbfWriter::WriteInteger(int record, int field, Variant value) {
  if (value.vt == VT_R8) return WriteDouble(record, field, value.dblVal);
  if (value.vt == VT_NULL) value = Variant(LONG{0});
  Require(SUCCEEDED(VariantChangeType(&value, &value, 0, VT_DECIMAL)));
  WriteNumber(record, field, ExactNumber::FromDecimal(value.decVal).ToString());
}

void CDbfWriter::WriteNumber(int record, int field, std::string_view text) {
  const std::size_t width = table_->panFieldSize[field];
  Require(text.substr(0, text.find('.')).size() <= width);
  text = text.substr(0, width);
  if (text.ends_with('.')) text.remove_suffix(1);
  cell_.assign(width - text.size(), ' ').append(text);
  WriteCell(record, field);
}

void CDbfWriter::WriteCell(int record, int field) {
  Require(DBFWriteAttributeDirectly(table_.get(), record, field, cell_.data()));
}

void CDbfWriter::Close() {
  const std::int64_t length =
      table_->nHeaderLength + std::int64_t{table_->nRecords} * table_->nRecordLength;
  DBFSetWriteEndOfFileChar(table_.get(), true);
  table_.reset();  // This reports no failure, so a full disk shows only in the length.
  Require(std::cmp_greater_equal(CFile::Open(pending_.path()).GetLength(), length));
  pending_.Complete();
  if (pending_code_page_) pending_code_page_->Complete();
}

void CDbfWriter::Commit() {
  pending_.Commit();
  if (pending_code_page_) return pending_code_page_->Commit();
  // An older one would override the language driver.
  std::error_code error;
  std::filesystem::remove(NativePath(code_page_path_), error);
  if (error) throw CFileException(error.value());
}

}  // namespace orvane
