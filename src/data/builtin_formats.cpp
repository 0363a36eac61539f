/*
 * Tries the shapefile reader first, and the MapInfo one only when that gives null.
 */
#include "data/builtin_formats.h"

#include "data/mapinfo/tab_layer.h"
#include "data/shapefile/shapefile_layer.h"

namespace orvane {

ComPtr<CDataSourceBase> OpenBuiltinDataSource(std::string_view path) {
  const ComPtr<CDataSourceBase> shapefile = OpenShapefile(path);
  return shapefile ? shapefile : CreateTabLayer(path);
}

}  // namespace orvane
