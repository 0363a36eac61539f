#pragma once

#include <memory>

#include "platform/ado/ado.h"
#include "platform/ado/row_set.h"
#include "platform/com/com_ptr.h"

namespace orvane {

/// The `Fields` of a recordset. They follow the rows as those are moved, closed and opened again.
ComPtr<AdoFields> MakeRowFields(std::shared_ptr<RowSet> rows);

}  // namespace orvane
