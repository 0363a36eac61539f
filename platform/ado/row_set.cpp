/*
 * Keeps a query's rows with one current position, which a search moves forward row by row, using a
 * column's index only for equality.
 */
#include "platform/ado/row_set.h"

#include "platform/system/code_page.h"

namespace orvane {

void RowSet::Reset(RowTable table) {
  // Sized before the move below empties `table`; no column starts indexed.
  indexes_ = decltype(indexes_)(table.size());
  table_ = std::move(table);
  position_ = 0;
}

std::optional<std::size_t> RowSet::FindColumn(std::u16string_view name) const {
  for (std::size_t column = 0; column < table_.size(); ++column) {
    if (WideEqualsIgnoringCase(table_[column].name, name)) return column;
  }
  return std::nullopt;
}

void RowSet::Find(std::size_t column, RowComparison comparison, const VARIANT& value,
                  std::size_t start) {
  const Variant sought = ConvertForColumn(value, table_[column].type);
  const RowKey key(sought);
  if (comparison == kRowEquals && IsIndexed(column)) {
    // The index gives the column's first match: if that is row 3 and `start` is 5, the scan still
    // begins at 5.
    start = std::max(start, indexes_[column]->FirstRowWith(key).value_or(RowCount()));
  }
  const RowValues& values = table_[column].values;
  // Clamps `start` to the row count, since `AtEnd` tests for equality.
  MoveTo(start);
  while (!AtEnd() && !comparison.Accepts(RowKey(values[position_]) <=> key)) ++position_;
}

void RowSet::SetIndexed(std::size_t column, bool indexed) {
  if (!indexed) indexes_[column].reset();
  if (indexed && !IsIndexed(column)) indexes_[column].emplace(table_[column].values);
}

}  // namespace orvane
