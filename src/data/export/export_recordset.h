#pragma once

#include <string_view>

#include "data/record_cursor.h"

namespace orvane {

/// Writes the cursor's records as a shapefile, with every field but "SHP_DATA". False, with no file
/// made or changed, when there is no record or one cannot be written.
bool ExportRecordset(CRecordCursor& cursor, std::string_view path);

}  // namespace orvane
