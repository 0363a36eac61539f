#pragma once

#include <string_view>

#include "data/record_table.h"

namespace orvane {

/// The data source over a MapInfo table: native, seamless or a view. Throws when the path names
/// none, or one that mixes points, lines and regions.
ComPtr<CRecordTable> OpenTabLayer(std::string_view path, bool use_index);

/// With its index. Null when it does not open.
ComPtr<CDataSourceBase> CreateTabLayer(std::string_view path);

}  // namespace orvane
