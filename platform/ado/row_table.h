#pragma once

#include <string>
#include <vector>

#include "platform/ado/ado_constants.h"
#include "platform/com/variant.h"

namespace orvane {

struct RowColumn {
  std::u16string name;
  DataTypeEnum type = adEmpty;
  LONG defined_size = 0;
  LONG numeric_scale = kNoNumericScale;

  /// One to a row. SQLite lets a column hold values that are not of its type; so does this.
  std::vector<Variant> values;
};

/// The result of a query, in memory. What is not a query gives no columns.
using RowTable = std::vector<RowColumn>;

}  // namespace orvane
