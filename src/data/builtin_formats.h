#pragma once

#include <string_view>

#include "data/data_source.h"

namespace orvane {

/// Opens a file of a format that needs no plug-in, whatever its extension. Null when none takes it.
ComPtr<CDataSourceBase> OpenBuiltinDataSource(std::string_view path);

}  // namespace orvane
