/*
 * Builds the index of a TAB file or shapefile: the extension selects the layer class and the
 * index's name, then one pass over the records hands their boxes to `CStxIndexWriter`. Saving
 * comes after the pass, so an error while reading records leaves the index path untouched.
 */
#include "data/index/spatial_index.h"

#include "data/index/stx_format.h"
#include "data/index/stx_index_writer.h"
#include "data/mapinfo/tab_header.h"
#include "data/mapinfo/tab_layer.h"
#include "data/shapefile/shapefile_layer.h"
#include "platform/com/guard.h"
#include "platform/system/ascii.h"
#include "server/paths.h"

namespace orvane {
namespace {

void WriteSpatialIndex(CRecordTable& source, std::string_view index_path, int depth) {
  const ComPtr<CRecordCursor> cursor = Require(source.SearchAll());
  // This counts records without a box too, as the reader compares the stored number with its
  // caller's record count: of 10 records with 3 left out below, the file says 10.
  CStxIndexWriter writer(source.GetExtent(), cursor->GetRecordCount(), depth);
  for (bool more = cursor->MoveFirst(); more; more = cursor->MoveNext()) {
    const std::optional<DRect> bounds = cursor->GetRecordExtent();
    if (bounds && !bounds->IsEmpty()) writer.AddShape(cursor->GetFeatureID().value().lVal, *bounds);
  }
  writer.Save(index_path);
}

}  // namespace

bool BuildSpatialIndex(std::string_view path, int depth) {
  return TryOr(false, [&] {
    const std::string extension = GetFileExtension(path);
    if (EqualsIgnoringCase(extension, kTabExtension)) {
      WriteSpatialIndex(*OpenTabLayer(path, /*use_index=*/false),
                        CompanionPath(path, kTabIndexExtension), depth);
      return true;
    }
    if (!EqualsIgnoringCase(extension, ".shp")) return false;
    WriteSpatialIndex(*MakeRef<CShapefileLayer>(path, /*use_index=*/false),
                      CompanionPath(path, kShapefileIndexExtension), depth);
    return true;
  });
}

}  // namespace orvane
