#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/ado/find_criteria.h"
#include "platform/ado/row_index.h"
#include "platform/ado/row_table.h"

namespace orvane {

/// What a recordset shares with its fields: the rows, their indexes, and the current row.
class RowSet {
 public:
  /// Stands on the first row. A table without columns closes the set.
  void Reset(RowTable table);
  bool IsOpen() const { return !table_.empty(); }

  const RowTable& columns() const { return table_; }

  /// The first of that name, in any case.
  std::optional<std::size_t> FindColumn(std::u16string_view name) const;

  std::size_t RowCount() const { return IsOpen() ? table_.front().values.size() : 0; }
  std::size_t position() const { return position_; }
  bool AtEnd() const { return position_ == RowCount(); }
  void MoveTo(std::size_t row) { position_ = std::min(row, RowCount()); }

  /// Moves to the first row from `start` on whose value compares so with `value`, or to the end.
  void Find(std::size_t column, RowComparison comparison, const VARIANT& value, std::size_t start);

  bool IsIndexed(std::size_t column) const { return indexes_[column].has_value(); }
  void SetIndexed(std::size_t column, bool indexed);

 private:
  RowTable table_;
  std::vector<std::optional<RowIndex>> indexes_;  ///< One to a column.
  std::size_t position_ = 0;
};

}  // namespace orvane
