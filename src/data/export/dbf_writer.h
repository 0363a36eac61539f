#pragma once

#include <shapefil.h>

#include <optional>
#include <string>
#include <string_view>

#include "data/field_list.h"
#include "data/record.h"
#include "platform/com/variant.h"
#include "platform/system/c_handle.h"
#include "server/pending_file.h"

namespace orvane {

/// Writes the attribute table of a shapefile. Whatever fails throws.
///
/// Text and decimals are cut to the width of their field. A number whose whole part does not fit
/// fails, since it would be read as another number.
class CDbfWriter {
 public:
  /// The table is marked with the code page of its texts: the language driver and ".cpg" of
  /// `mark`, or, when it is empty, a ".cpg" that names the ANSI code page.
  explicit CDbfWriter(std::string_view path, const CodePageMark& mark = {});

  /// Logical values and dates get text fields. A field without a type is refused.
  void AddField(const FieldDescription& field);

  void WriteString(int record, int field, std::string_view text);
  void WriteDouble(int record, int field, double value);

  /// Keeps every digit of a value beyond 32 bits. Null is written as 0.
  void WriteInteger(int record, int field, Variant value);

  /// Completes the file, still under its temporary name.
  void Close();
  void Commit();

 private:
  void WriteNumber(int record, int field, std::string_view text);
  void WriteCell(int record, int field);

  CPendingFile pending_;
  CHandle<DBFInfo, DBFClose> table_;
  std::string code_page_path_;
  std::string code_page_file_;  ///< Empty for none.
  std::optional<CPendingFile> pending_code_page_;
  std::string cell_;
};

}  // namespace orvane
