/*
 * Turns the variant that a script passes into a layer. A string is opened as a file and anything
 * else as an object; either way yields the data and a first name, which OpenLayer joins with the
 * map's site.
 */
#include "map/layers/open_layer.h"

#include "data/ado/ado_source.h"
#include "data/builtin_formats.h"
#include "map/layers/feature_layer_data.h"
#include "map/layers/raster_layer_data.h"
#include "server/conversions.h"
#include "server/exceptions.h"
#include "server/paths.h"

namespace orvane {
namespace {

struct NamedData {
  ComPtr<CLayerData> data;
  std::string name;
};

NamedData OpenFile(const std::string& path) {
  // Built-in formats come first, so a plug-in is asked only about a file that they decline.
  if (const ComPtr<CDataSourceBase> source = OpenBuiltinDataSource(path)) {
    return {MakeRef<CFeatureLayerData>(source), GetFileTitle(path)};
  }
  return {Require(OpenPluginLayer(path)), GetFileTitle(path)};
}

NamedData OpenRecordset(_Recordset& recordset) {
  const ComPtr<CAdoSource> source = Require(CreateAdoLayerSource(recordset, "X", "Y"));
  return {MakeRef<CFeatureLayerData>(source), "ADORecordset"};
}

NamedData OpenObject(IDispatch& object) {
  // Rows are looked for first; any other object must itself be a data source, or Require ends the
  // call.
  if (const auto recordset = Query<_Recordset>(&object)) return OpenRecordset(*recordset);
  const ComPtr<CDataSourceBase> source = Require(Query<CDataSourceBase>(&object));
  const auto data = MakeRef<CFeatureLayerData>(source);
  data->SetLabelField("label");
  const bool is_points = source->GetSourceKind() == SourceKind::kDynamicPoints;
  return {data, is_points ? "DynamicPoints" : "DynamicLayer"};
}

}  // namespace

ComPtr<CLayer> OpenLayer(const VARIANT& source, ComPtr<CMapSite> site) {
  NamedData opened = IsVariantString(source) ? OpenFile(VariantToCString(source))
                                             : OpenObject(*VariantToDispatch(source));
  return MakeRef<CLayer>(std::move(site), std::move(opened.data), std::move(opened.name));
}

}  // namespace orvane
