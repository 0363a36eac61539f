#pragma once

#include <vector>

#include "data/field_list.h"
#include "data/record.h"
#include "server/buffered_file.h"
#include "server/ref_counted.h"

namespace orvane {

/// What the header of a dBASE file says of its records. The table and its records share it.
struct DbfLayout final : CRefCounted<> {
  /// Reads it from the start of the file. Throws `CArchiveException` for a malformed header.
  explicit DbfLayout(CBufferedFile& file);

  std::size_t record_length() const { return offsets.back(); }

  /// The language driver of the header, and the text of the table's ".cpg" when it has one.
  CodePageMark code_page;

  std::uint32_t record_count;
  std::size_t first_record;
  CFieldList fields;

  /// Where each field begins in a record, and where the last one ends. The byte before the first
  /// marks a deleted record, which is read like any other.
  std::vector<std::size_t> offsets{1};
};

}  // namespace orvane
