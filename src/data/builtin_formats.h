#pragma once

#include <string_view>

#include "data/data_source.h"

namespace orvane {

/// Opens a shapefile, whatever its extension, or else a MapInfo table. Null when it is neither.
ComPtr<CDataSourceBase> OpenBuiltinDataSource(std::string_view path);

}  // namespace orvane
