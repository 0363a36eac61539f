#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/ado/ado_constants.h"
#include "platform/com/variant.h"

namespace orvane {

/// One to a row. Their number is not known ahead, and a deque grows without moving them.
using RowValues = std::deque<Variant>;

struct RowColumn {
  std::u16string name;
  DataTypeEnum type = adEmpty;
  LONG defined_size = 0;
  LONG numeric_scale = kNoNumericScale;

  /// SQLite lets a column hold values that are not of its type; so does this.
  RowValues values;
};

/// The result of a query, in memory. What is not a query gives no columns.
using RowTable = std::vector<RowColumn>;

/// The memory that a value takes in a table: its own, and the heap block of its text or bytes.
std::size_t HeldBytes(const VARIANT& value);

}  // namespace orvane
