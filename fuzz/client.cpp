/*
 * Plays the part of a client for the fuzzers: it builds small sound shapes, files and maps, then
 * draws, searches, measures and exports what was opened. Most results are dropped, because the
 * calls are made for what they run and not for their answers. DrawSearchAndRead chains the steps
 * for a layer, and its records can go on to ExportAndIndex. The helpers that build objects use
 * gtest's EXPECT_TRUE, so their failures count as test failures.
 */
#include "fuzz/client.h"

#include "fuzz/fuzzer.h"
#include "typelib/tools.h"

namespace orvane::fuzz {
namespace {

/// A table without fields to speak of has thousands of records in a small input.
constexpr int kMostRecordsRead = 16;

// Asks for every field by its number, then for the id, the extent and the shape. No result code is
// looked at, and a value that can't be read doesn't stop the rest.
void ReadRecord(const ComPtr<IRecordset>& records) {
  for (LONG field = 0; field < Get(records, &IRecordset::get_FieldCount); ++field) {
    Variant value;
    records->get_FieldValue(Variant(field), &value);
  }
  Variant id;
  records->get_FeatureID(&id);
  ComPtr<IRectangle> extent;
  records->get_RecordExtent(extent.Receive());
  ComPtr<ICShape> shape;
  records->get_Shape(shape.Receive());
  // A record may come without a shape, and then there is nothing to measure.
  if (shape) Measure(shape);
}

// Passes over null, so callers can hand on the outcome of a search without a check.
void Count(const ComPtr<IRecordset>& records) {
  if (records) Get(records, &IRecordset::get_RecordCount);
}

}  // namespace

// Three shapes for points and two for every other type. WriteSampleShapefile relies on there being
// no more than three.
std::vector<test::Parts> SampleShapes(ShapeType type) {
  switch (type) {
    case mcPointShape:
      return {{{{10, 10}}}, {{{12, 11}}}, {{{80, 60}}}};
    case mcMultiPointShape:
      return {{{{10, 10}, {30, 40}, {80, 60}}}, {{{50, 5}}}};
    case mcLineShape:
      return {{{{0, 0}, {30, 20}, {60, 25}, {90, 60}}},
              {{{5, 55}, {40, 50}}, {{45, 50}, {70, 5}, {85, 10}}}};
    // Polygons, with every ring closed. The second ring of the first shape lies inside the first
    // and runs the other way round, which makes it a hole.
    default:
      return {{{{0, 0}, {0, 60}, {50, 60}, {50, 0}, {0, 0}}, {{9, 9}, {30, 9}, {20, 30}, {9, 9}}},
              {{{55, 5}, {70, 55}, {90, 10}, {55, 5}}}};
  }
}

std::string WriteSampleShapefile(const std::string& title, ShapeType type) {
  // One row for each sample shape. The second has a byte that isn't valid UTF-8, an exponent and a
  // lower-case logical, and the third has no values at all.
  const std::vector<std::string> values[] = {
      {"Elm", "12", "-3.25", "T", "19991231"}, {"Z\xFCrich", "-7", "1e3", "n", "20240229"}, {}};
  std::vector<test::Row> rows;
  // The number of rows so far is the index of the next values: 0 for the first shape, 1 for the
  // second.
  for (const test::Parts& parts : SampleShapes(type)) rows.push_back({parts, values[rows.size()]});
  const std::vector<test::Column> columns = {{"NAME", 'C', 12},
                                             {"COUNT", 'N', 11},
                                             {"RATIO", 'N', 12, 2},
                                             {"OPEN", 'L', 1},
                                             {"BUILT", 'D', 8}};
  return test::WriteShapefile(ScratchPath(title + ".shp"), type, columns, rows);
}

ComPtr<ICShape> NewShape(ShapeType type, const test::Parts& parts) {
  const auto shape = Create<ICShape>(CLSID_Shape);
  shape->put_ShapeType(type);
  for (const std::vector<DPoint>& part : parts) {
    // Each part gets a points object of its own, so a shape keeps its parts apart.
    const auto points = Create<IPoints>(CLSID_Points);
    for (const auto [x, y] : part) points->AddPoint(x, y);
    EXPECT_TRUE(Get(shape, &ICShape::AddPart, points.get()));
  }
  return shape;
}

ComPtr<IPoint> NewPoint(DPoint point) {
  const auto object = Create<IPoint>(CLSID_Point);
  object->put_X(point.x);
  object->put_Y(point.y);
  return object;
}

// The y axis points up, so `top` is the larger y, as in (5, 50, 60, 5).
ComPtr<IRectangle> NewRectangle(double left, double top, double right, double bottom) {
  const auto rectangle = Create<IRectangle>(CLSID_Rectangle);
  rectangle->put_Left(left);
  rectangle->put_Top(top);
  rectangle->put_Right(right);
  rectangle->put_Bottom(bottom);
  return rectangle;
}

ComPtr<ICMap> NewMap() {
  const auto map = Create<ICMap>(CLSID_Map);
  map->put_Width(96);
  map->put_Height(64);
  map->put_ImageFormat(mcBMP);
  return map;
}

ComPtr<ICLayer> AddLayer(const ComPtr<ICMap>& map, const Variant& source) {
  if (!Get(map, &ICMap::AddLayer, source)) return nullptr;
  // The layer just added is the top one, at index 0, whatever the map held before.
  return Get(map, &ICMap::get_Layer, Variant(0));
}

ComPtr<ICLayer> AddLayer(const ComPtr<ICMap>& map, const std::string& path) {
  return AddLayer(map, Variant(Utf8ToWide(path)));
}

void Draw(const ComPtr<ICMap>& map) {
  Variant image;
  map->get_Image(&image);
}

void ShowLabels(const ComPtr<ICLayer>& layer, std::string_view field) {
  layer->put_LabelField(Text(field));
  layer->put_ShowLabels(VARIANT_TRUE);
}

void Search(const ComPtr<ICLayer>& layer) {
  // Built on the first call and kept, since they don't depend on the input and a fuzzer calls this
  // over and over.
  static const ComPtr<IDispatch> shapes[] = {
      NewPoint({10, 10}), NewRectangle(5, 50, 60, 5),
      NewShape(mcLineShape, SampleShapes(mcLineShape).front()),
      NewShape(mcPolygonShape, SampleShapes(mcPolygonShape).front())};
  // Each method runs with four shapes and one distance, which makes ten searches a call.
  for (const SearchMethod method : {mcInside, mcIntersect}) {
    ComPtr<IRecordset> found;
    for (const ComPtr<IDispatch>& shape : shapes) {
      layer->SearchShape(shape.get(), method, Text(""), found.Receive());
      Count(found);
    }
    layer->SearchByDistanceEx(NewPoint({40, 30}).get(), 45, method, Text(""), VARIANT_TRUE,
                              found.Receive());
    Count(found);
  }
}

void ReadRecords(const ComPtr<IRecordset>& records) {
  Count(records);
  // The test for null comes before the call for the end of the records, which needs an object. At
  // most 16 records are read, however many the table claims.
  for (int i = 0; records && i < kMostRecordsRead && !Get(records, &IRecordset::get_EOF); ++i) {
    ReadRecord(records);
    records->MoveNext();
  }
}

void Measure(const ComPtr<ICShape>& shape) {
  Get(shape, &ICShape::get_Area);
  Get(shape, &ICShape::get_Length);
  Get(shape, &ICShape::get_Extent);
  ComPtr<IPoint> centroid;
  shape->get_Centroid(centroid.Receive());
  double distance = 0;
  // The point is fixed, so the distance depends on the shape alone.
  NewPoint({20, 15})->DistanceTo(shape.get(), &distance);
}

ComPtr<IRecordset> DrawSearchAndRead(const ComPtr<ICMap>& map, const ComPtr<ICLayer>& layer,
                                     const ComPtr<IRectangle>& window) {
  // The first drawing has to come before the window is set, as it shows the map at its own extent.
  Draw(map);
  map->putref_Extent(window.get());
  Draw(map);
  Search(layer);
  auto records = Get(layer, &ICLayer::get_Recordset);
  ReadRecords(records);
  return records;
}

void ExportAndIndex(const ComPtr<IRecordset>& records, const std::string& path) {
  // The name is the same each time, so exports don't pile up in the scratch folder.
  Get(records, &IRecordset::Export, Text(ScratchPath("export.shp")));
  Get(Create<ITools>(CLSID_Tools), &ITools::BuildIndex, Text(path), 0);
}

}  // namespace orvane::fuzz
