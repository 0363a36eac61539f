/*
 * Fills the two in-memory layers through their automation interfaces and reads them back as data
 * sources, so both views are of one object. DynamicPoints turns a single list of points into
 * point, line or polygon records according to its type, while DynamicLayer holds shapes that the
 * caller may go on changing. Exports are written to a temporary folder and read through GdalFile,
 * which checks them apart from the code that wrote them.
 */
#include <limits>

#include "data/memory/dynamic_layer.h"
#include "data/memory/dynamic_points.h"
#include "geometry/point.h"
#include "geometry/rectangle.h"
#include "geometry/search_circle.h"
#include "geometry/shape.h"
#include "tests/data/gdal_file.h"
#include "tests/data/sources.h"

namespace orvane::test {
namespace {

class DynamicPoints : public testing::Test {
 protected:
  // The label comes before the tag. One point lacks a tag and another a label, so both gaps are
  // covered.
  void AddCorners() {
    points->AddPoint(0, 0, Text("first"), Text("12.5 km"));
    points->AddPoint(0, 4, Text("Zürich"), nullptr);
    points->AddPoint(6, 4, nullptr, Text("t"));
  }

  const TempFolder folder;
  const ComPtr<IDynamicPoints> points = MakeRef<CDynamicPoints>();
  // Another interface of the same object, so it must be declared after `points`.
  const ComPtr<CDataSourceBase> source = Query<CDataSourceBase>(points.get());
};

TEST_F(DynamicPoints, FormRecordsByTheirType) {
  // Exported values stand tag first, then label. Three points make three point records, two
  // segments or one closed ring, and a segment or ring takes the texts of its first point.
  const std::pair<LayerType, std::vector<Row>> forms[] = {
      {mcPointLayer,
       {{{{{0, 0}}}, {"12.5 km", "first"}}, {{{{0, 4}}}, {"", "Zürich"}}, {{{{6, 4}}}, {"t", ""}}}},
      {mcLineLayer,
       {{{{{0, 0}, {0, 4}}}, {"12.5 km", "first"}}, {{{{0, 4}, {6, 4}}}, {"", "Zürich"}}}},
      {mcPolygonLayer, {{{{{0, 0}, {0, 4}, {6, 4}, {0, 0}}}, {"12.5 km", "first"}}}},
  };
  AddCorners();
  for (const auto& [type, rows] : forms) {
    points->put_Type(type);
    // An image type does not suit points and is ignored, so the type set just before must remain.
    points->put_Type(mcImageLayer);
    EXPECT_EQ(source->GetShapeType(), ShapeType{type});
    ASSERT_TRUE(Get(points, &IDynamicPoints::Export, Text(folder / "a.shp")));
    const GdalFile file(folder / "a.shp");
    ASSERT_EQ(file.rows.size(), rows.size());
    for (int i = 0; i < std::ssize(rows); ++i) {
      EXPECT_EQ(file.rows[i].parts, rows[i].parts);
      EXPECT_EQ(file.rows[i].values, rows[i].values);
      EXPECT_EQ(CursorAt(source, i)->GetRecordExtent(), DRect::Around(rows[i].parts[0]));
    }
  }
  // The new point equals the first and so already closes the ring: four points and no fifth.
  points->AddPoint(0, 0, nullptr, nullptr);
  EXPECT_EQ(CursorAt(source, 0)->GetShape()->PointCount(), 4u);
}

TEST_F(DynamicPoints, HaveALabelAndATag) {
  AddCorners();
  const auto record = CursorAt(source, 0)->GetRecord();
  EXPECT_EQ(FindFieldIndex(source->GetFieldInfo(), "tag"), 1);
  EXPECT_EQ(ToText(*record->GetFieldAsVariant(0)), "first");
  // An index beyond the two fields reads the tag.
  EXPECT_EQ(TextOf(*record, 5), "12.5 km");
  EXPECT_EQ(record->GetFieldAsInteger(1), 12);
  EXPECT_EQ(record->GetFieldAsDouble(1), 12.5);
}

TEST_F(DynamicPoints, MayBeClearedUnderACursor) {
  AddCorners();
  EXPECT_EQ(source->GetExtent(), (DRect{0, 4, 6, 0}));
  points->AddPoint(-1, 9, nullptr, nullptr);
  EXPECT_EQ(source->GetExtent(), (DRect{-1, 9, 6, 0}));
  const auto cursor = source->SearchShape(nullptr, mcInside, nullptr);
  EXPECT_EQ(cursor->GetRecordCount(), 4);

  points->Clear();
  // Each call has to fail for the next to be tried, so all four are checked after the points are
  // gone.
  EXPECT_FALSE(cursor->GetShape() || cursor->GetRecord() || cursor->SortByDistance({}) ||
               cursor->MoveNext());
  EXPECT_TRUE(source->GetExtent().IsEmpty());
  for (const LayerType type : {mcPointLayer, mcLineLayer, mcPolygonLayer}) {
    points->put_Type(type);
    EXPECT_EQ(source->SearchAll()->GetRecordCount(), 0);
  }
  ASSERT_TRUE(Get(points, &IDynamicPoints::Export, Text(folder / "a.shp")));
  // A file without rows still has its two columns.
  EXPECT_EQ(GdalFile(folder / "a.shp").columns.size(), 2u);
  EXPECT_FALSE(Get(points, &IDynamicPoints::Export, Text(folder / "missing/a.shp")));
}

class DynamicLayer : public testing::Test {
 protected:
  LONG Add(const ComPtr<IDispatch>& shape, const Variant& tag = {}) {
    return Get(layer, &IDynamicLayer::AddShape, shape.get(), Text("label"), tag);
  }
  bool Export() { return Get(layer, &IDynamicLayer::Export, Text(folder / "a.shp")); }

  const TempFolder folder;
  const ComPtr<IDynamicLayer> layer = MakeRef<CDynamicLayer>();
  const ComPtr<CDataSourceBase> source = Query<CDataSourceBase>(layer.get());
};

TEST_F(DynamicLayer, TakesOnlyGeometriesAndKnownTypes) {
  // The layer itself is an automation object but no geometry, so it is refused just as null is.
  for (IDispatch* shape : std::array<IDispatch*, 2>{nullptr, layer.get()}) {
    LONG index = 0;
    EXPECT_EQ(layer->AddShape(shape, nullptr, Variant(), &index), E_INVALIDARG);
    EXPECT_EQ(index, -1);
  }
  EXPECT_EQ(Add(MakeRef<CPoint>()), 0);
  EXPECT_EQ(Add(MakeRef<CShape>()), 1);
  layer->put_LayerType(mcImageLayer);
  // An unknown type leaves the former one in place. Unlike the points above, this layer does
  // accept the image type.
  layer->put_LayerType(LayerType{7});
  EXPECT_EQ(Get(layer, &IDynamicLayer::get_LayerType), mcImageLayer);
  // Closing the source also empties the layer, as they are one object.
  source->Close();
  EXPECT_EQ(Get(layer, &IDynamicLayer::get_Count), 0);
}

TEST_F(DynamicLayer, ShowsItsObjectsAsTheyAreNowAndSortsThem) {
  const auto point = MakeRef<CPoint>(DPoint{1, 1});
  Add(point);
  Add(MakeRef<CRectangle>(DRect{4, 6, 6, 4}));
  Add(CreateShapeFromGeometry(*Line({{3, 0}, {3, 1}})));
  EXPECT_EQ(source->GetExtent(), (DRect{1, 6, 6, 0}));

  // The layer refers to the caller's object, so the move shows without adding it again.
  point->put_X(20);
  EXPECT_EQ(PartsOf(*CursorAt(source, 0)->GetShape()), (Parts{{{20, 1}}}));
  const CSearchCircle circle({0, 0}, 50);
  const auto cursor = source->SearchShape(&circle, mcInside, nullptr);
  ASSERT_TRUE(cursor->SortByDistance({0, 0}));
  // From the origin the line at x = 3 is nearest, then the rectangle that starts at (4, 4), then
  // the point, now at x = 20. Where it was first, at (1, 1), the point would have led.
  EXPECT_EQ(IdsOf(cursor), (Ids{2, 1, 0}));
}

TEST_F(DynamicLayer, ConvertsTagsOfAnyType) {
  const std::tuple<Variant, std::string, double, LONG> tags[] = {
      {Variant(3.5), "3.5", 3.5, 4},
      {Variant(u"many"), "many", 0, 0},
      {Variant(), "", 0, 0},
      {Variant::Error(DISP_E_PARAMNOTFOUND), "", 0, 0}};
  for (const auto& [tag, text, number, whole] : tags) {
    const auto record = CursorAt(source, Add(MakeRef<CPoint>(), tag))->GetRecord();
    EXPECT_EQ(TextOf(*record, 0), "label");
    EXPECT_EQ(TextOf(*record, 1), text);
    EXPECT_EQ(record->GetFieldAsDouble(1), number);
    EXPECT_EQ(record->GetFieldAsInteger(1), whole);
    EXPECT_EQ(record->GetFieldAsVariant(1)->vt, tag.vt);
  }
}

TEST_F(DynamicLayer, ExportsOnlyShapesOfOneKindThatHaveFinitePoints) {
  EXPECT_FALSE(Export());
  const auto empty = MakeRef<CShape>();
  // The shape has the right kind, so its lack of points alone makes it a misfit.
  empty->put_ShapeType(mcPolygonShape);
  const double kInfinity = std::numeric_limits<double>::infinity();
  for (const ComPtr<IDispatch>& misfit : {ComPtr<IDispatch>(empty),
                                          {MakeRef<CPoint>()},
                                          {MakeRef<CRectangle>(DRect{0, kNaN, 3, 0})},
                                          {MakeRef<CRectangle>(DRect{-kInfinity, 2, 3, 0})}}) {
    // Each round starts from a layer that does export, so the failure that follows is due to the
    // misfit.
    layer->Clear();
    Add(MakeRef<CRectangle>(DRect{0, 2, 3, 0}), Variant(7));
    ASSERT_TRUE(Export());
    Add(misfit);
    EXPECT_FALSE(Export());
  }
  // The last export failed, yet the file still holds the one row of the export before it.
  const GdalFile file(folder / "a.shp");
  ASSERT_EQ(file.rows.size(), 1u);
  EXPECT_EQ(file.rows[0].parts, (Parts{{{0, 2}, {3, 2}, {3, 0}, {0, 0}, {0, 2}}}));
  EXPECT_EQ(file.rows[0].values, (Texts{"label", "7"}));
}

}  // namespace
}  // namespace orvane::test
