/*
 * Times filtering and reading shapefiles, with GDAL's filter and shapelib's reader as the
 * baselines. FilterTable counts the records that meet a condition, written once in each side's own
 * syntax, and ReadShapes fetches the shape of every record. Each timed run opens its file anew, so
 * the cost of opening is part of both sides.
 */
#include <gdal.h>
#include <ogr_api.h>
#include <shapefil.h>

#include "bench/ratio.h"
#include "data/builtin_formats.h"
#include "data/expression/script_expr.h"
#include "platform/system/c_handle.h"
#include "server/exceptions.h"

namespace orvane::bench {
namespace {

int CountWithExpression(const std::string& path, const char* expression) {
  const ComPtr<CDataSourceBase> source = Require(OpenBuiltinDataSource(path));
  CScriptExpr filter;
  Require(SUCCEEDED(filter.Parse(source->GetFieldInfo(), expression)));
  // No shape is given, so the expression is the only condition.
  return Require(source->SearchShape(nullptr, mcInside, &filter))->GetRecordCount();
}

int CountWithGdal(const std::string& path, const char* condition) {
  const CHandle<void, GDALClose> file(
      Require(GDALOpenEx(path.c_str(), GDAL_OF_VECTOR, nullptr, nullptr, nullptr)));
  // The layer belongs to the dataset and is valid only while `file` is open.
  OGRLayerH layer = GDALDatasetGetLayer(file.get(), 0);
  Require(OGR_L_SetAttributeFilter(layer, condition) == OGRERR_NONE);
  // TRUE makes GDAL count even where that takes a full scan, and only records that pass the filter
  // count.
  return static_cast<int>(OGR_L_GetFeatureCount(layer, TRUE));
}

void FilterTable(benchmark::State& state, const char* file, const char* expression,
                 const char* condition) {
  // Has to come before GDALOpenEx, which finds no driver otherwise.
  GDALAllRegister();
  const std::string path = DataPath(file);
  // A ratio means something only if both sides select the same number of records, so this is
  // checked before the timing.
  if (CountWithExpression(path, expression) != CountWithGdal(path, condition)) {
    return state.SkipWithError("the two filters disagree");
  }
  MeasureRatio(
      state, 1, [&] { CountWithExpression(path, expression); },
      [&] { CountWithGdal(path, condition); });
}

/// What drawing a layer costs before anything is drawn, against shapelib's reading.
void ReadShapes(benchmark::State& state, const char* file) {
  const std::string path = DataPath(file);
  MeasureRatio(
      state, 0.125,
      [&] {
        const ComPtr<CRecordCursor> cursor = Require(OpenBuiltinDataSource(path))->SearchAll();
        // MoveFirst already tells whether there is a record, so an empty file never reaches
        // GetShape.
        for (bool more = cursor->MoveFirst(); more; more = cursor->MoveNext()) cursor->GetShape();
      },
      [&] {
        const CHandle<SHPInfo, SHPClose> shapes(Require(SHPOpen(path.c_str(), "rb")));
        for (int i = 0; i < shapes->nRecords; ++i) SHPDestroyObject(SHPReadObject(shapes.get(), i));
      });
}

// The conditions differ only in syntax: the wildcard is * in one and % in the other.
BENCHMARK_CAPTURE(FilterTable, WideRows, "10m/ne_10m_populated_places_simple.shp",
                  "pop_max > 100000 AND LIKE(name, 'San*')",
                  "pop_max > 100000 AND name ILIKE 'San%'")
    ->Apply(AsRatio);
BENCHMARK_CAPTURE(FilterTable, ManyRows, "efas/ExtendedDomain/lines.shp", "upArea > 1000",
                  "upArea > 1000")
    ->Apply(AsRatio);
BENCHMARK_CAPTURE(ReadShapes, ManyLines, "efas/ExtendedDomain/lines.shp")->Apply(AsRatio);

}  // namespace
}  // namespace orvane::bench
