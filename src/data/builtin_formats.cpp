#include "data/builtin_formats.h"

#include "data/shapefile/shapefile_layer.h"

namespace orvane {

ComPtr<CDataSourceBase> OpenBuiltinDataSource(std::string_view path) { return OpenShapefile(path); }

}  // namespace orvane
