/*
 * Drives the point, point list and shape objects through their interface methods and checks what
 * edits, clones and bad arguments do. Calls expected to succeed mostly go through Get, which hands
 * back the output value, while failing ones are made directly to compare their result codes.
 * Extents are read again after edits because they have to shrink as well as grow. Parts obtained
 * from a shape stay connected to it, whereas clones and attached records must not change with it.
 */
#include "geometry/shape.h"

#include "geometry/shape_data.h"
#include "tests/geometry/figures.h"
#include "tests/support/objects.h"

namespace orvane::test {
namespace {

// Rectangles are given as left, top, right, bottom, with the top as the larger y.
template <class Object>
DRect ExtentOf(const ComPtr<Object>& object) {
  return ReadRectangle(*Get(object, &Object::get_Extent));
}

ComPtr<CPoint> At(double x, double y) { return MakeRef<CPoint>(DPoint{x, y}); }

TEST(Points, ItsExtentFollowsEveryEdit) {
  const auto points = MakeRef<CPoints>(mcLineShape, Chain{{0, 0}, {10, 10}, {20, 0}});
  EXPECT_EQ(ExtentOf(points), (DRect{0, 10, 20, 0}));
  // Takes away the highest point, so the top has to fall from 10 to the 4 of the point added next.
  points->RemovePoint(1);
  points->AddPoint(4, 4);
  EXPECT_EQ(ExtentOf(points), (DRect{0, 4, 20, 0}));
  points->AddPoint(-1, 0);
  EXPECT_EQ(ExtentOf(points), (DRect{-1, 4, 20, 0}));
  // After the removal index 1 is (20, 0), so replacing it pulls the right edge in from 20 to 5.
  points->putref_Point(1, At(5, -5).get());
  EXPECT_EQ(ExtentOf(points), (DRect{-1, 4, 5, -5}));

  const auto clone = Get(points, &IPoints::Clone);
  points->Clear();
  EXPECT_EQ(ExtentOf(points), DRect{});
  EXPECT_EQ(Get(points, &IPoints::get_Centroid), nullptr);
  EXPECT_EQ(Get(clone, &IPoints::get_ShapeType), mcLineShape);
  EXPECT_EQ(ReadPoint(*Get(clone, &IPoints::get_Point, 3)), (DPoint{-1, 0}));
}

TEST(Points, BadIndexesAndTypesChangeNothing) {
  const auto points = MakeRef<CPoints>(mcLineShape, Chain{{1, 2}});
  ComPtr<IPoint> point;
  // Both values are bad as an index into one point and as a shape type. Only the getter reports
  // them; the edits return S_OK and do nothing.
  for (const LONG bad : {-1, 4}) {
    EXPECT_EQ(points->get_Point(bad, point.Receive()), E_INVALIDARG);
    EXPECT_EQ(points->putref_Point(bad, At(9, 9).get()), S_OK);
    EXPECT_EQ(points->RemovePoint(bad), S_OK);
    EXPECT_EQ(points->put_ShapeType(ShapeType{bad}), S_OK);
  }
  EXPECT_EQ(points->putref_Point(0, nullptr), E_POINTER);
  EXPECT_EQ(Get(points, &IPoints::get_ShapeType), mcLineShape);
  EXPECT_EQ(PartsOf(points->GetGeometry()), (std::vector<Chain>{{{1, 2}}}));
}

/// An object of a public class that has no geometry.
class NoShape final : public CServerObject<kPointClass, IPoint> {
  HRESULT get_X(double*) override { return E_NOTIMPL; }
  HRESULT put_X(double) override { return E_NOTIMPL; }
  HRESULT get_Y(double*) override { return E_NOTIMPL; }
  HRESULT put_Y(double) override { return E_NOTIMPL; }
  HRESULT DistanceTo(IDispatch*, double*) override { return E_NOTIMPL; }
};

TEST(Points, SpatialTestsNeedPointsOnOneSideAndAShapeOnTheOther) {
  const auto square = MakeRef<CPoints>(mcPolygonShape, Square(0, 10));
  // The point lies on the right edge, which counts as intersecting but not as contained.
  EXPECT_TRUE(Get(square, &IPoints::Intersects, At(10, 5).get()));
  EXPECT_FALSE(Get(square, &IPoints::Contains, At(10, 5).get()));

  // Neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0), so the last check shows that no failed call
  // wrote a result.
  VARIANT_BOOL result = 7;
  const auto no_shape = MakeRef<NoShape>();
  EXPECT_EQ(square->Contains(nullptr, &result), E_POINTER);
  // An empty list fails with its own code before the argument is judged, as the same argument
  // gives E_INVALIDARG on the next line.
  EXPECT_EQ(MakeRef<CPoints>()->Intersects(no_shape.get(), &result), E_OUTOFMEMORY);
  EXPECT_EQ(square->Intersects(no_shape.get(), &result), E_INVALIDARG);
  EXPECT_EQ(TakeError(), "Orvane.Points.1: Shape required.");
  EXPECT_EQ(result, 7);

  // The nearest corner is (10, 10), 3 across and 4 up, hence 5. An object without a shape gives -1
  // instead of an error.
  EXPECT_EQ(Get(At(13, 14), &IPoint::DistanceTo, square.get()), 5);
  EXPECT_EQ(Get(At(13, 14), &IPoint::DistanceTo, no_shape.get()), -1);
}

TEST(Shape, MakesAClockwiseRectangleAndAnOpenCounterClockwiseCircle) {
  const auto shape = MakeRef<CShape>();
  shape->MakeRectangle(0, 10, 10, 0);
  EXPECT_EQ(Get(shape, &ICShape::get_Area), 100);
  EXPECT_EQ(Get(shape, &ICShape::get_Length), 40);

  shape->MakeCircle(0, 0, 1);
  EXPECT_EQ(Get(shape, &ICShape::get_PointCount), 360);
  EXPECT_NEAR(shape->GetGeometry().Part(0)[0].y, -1, 1e-12);
  // The 360 points form 359 neighbouring pairs, each adding a triangle of sin(1 degree) / 2. The
  // closing pair is absent as the ring is open, and the sign is negative for counter-clockwise
  // order.
  EXPECT_NEAR(Get(shape, &ICShape::get_Area), -359 * 0.0174524064 / 2, 1e-7);  // sin 1 degree
}

TEST(Shape, ItsPartsAreLiveButACloneHasItsOwn) {
  const auto shape = CreateShapeFromGeometry(*Area({Square(0, 10), Square(20, 30)}));
  const auto clone = Get(shape, &ICShape::Clone);
  EXPECT_EQ(ExtentOf(shape), (DRect{0, 30, 30, 0}));

  // The part is the shape's own object, so a point added to it moves the shape's left edge.
  Get(shape, &ICShape::get_Part, 0)->AddPoint(-5, 0);
  EXPECT_EQ(ExtentOf(shape), (DRect{-5, 30, 30, 0}));
  EXPECT_EQ(shape->putref_Part(1, MakeRef<CPoints>(mcPointShape, Chain{{0, 12}}).get()), S_OK);
  EXPECT_EQ(ExtentOf(shape), (DRect{-5, 12, 10, 0}));
  shape->RemovePart(0);
  EXPECT_EQ(Get(shape, &ICShape::get_PointCount), 1);
  shape->Clear();
  EXPECT_EQ(ExtentOf(shape), DRect{});
  EXPECT_EQ(Get(shape, &ICShape::get_ShapeType), mcPolygonShape);
  EXPECT_EQ(Get(clone, &ICShape::get_Area), 200);
}

TEST(Shape, RefusesMissingPartsAndIgnoresBadTypes) {
  const auto shape = CreateShapeFromGeometry(*Line({{1, 2}}));
  ComPtr<IPoints> part;
  // Starts as true so that the false below must have been written by the failing call.
  VARIANT_BOOL added = VARIANT_TRUE;
  EXPECT_EQ(shape->get_Part(1, part.Receive()), E_INVALIDARG);
  EXPECT_EQ(shape->putref_Part(-1, MakeRef<CPoints>().get()), E_INVALIDARG);
  EXPECT_EQ(shape->putref_Part(0, nullptr), E_INVALIDARG);
  EXPECT_EQ(shape->AddPart(nullptr, &added), E_INVALIDARG);
  EXPECT_EQ(added, VARIANT_FALSE);
  EXPECT_EQ(shape->RemovePart(1), S_OK);
  // 5 is the polygon's code in a shapefile record but no valid ShapeType, and is ignored with
  // S_OK.
  EXPECT_EQ(shape->put_ShapeType(ShapeType{5}), S_OK);
  EXPECT_EQ(Get(shape, &ICShape::get_PartCount), 1);
  EXPECT_EQ(Get(shape, &ICShape::get_ShapeType), mcLineShape);
}

TEST(Shape, EditingAnAttachedRecordEditsACopy) {
  const auto record = DecodeShapeData(EncodeShapeData(*Area({Square(0, 10), Hole(2, 4)})));
  const auto shape = MakeRef<CShape>(record);
  // Until the first edit the shape hands out the very record it was given, not a copy.
  EXPECT_EQ(Query<IGeometry>(shape.get()), record.get());

  shape->put_ShapeType(mcLineShape);
  shape->RemovePart(0);
  EXPECT_EQ(PartsOf(*Query<IGeometry>(shape.get())), std::vector<Chain>{Hole(2, 4)});
  // Changing the type of the shape leaves the type of its parts as it was.
  EXPECT_EQ(Get(Get(shape, &ICShape::get_Part, 0), &IPoints::get_ShapeType), mcPolygonShape);
  EXPECT_EQ(record->GetPartCount(), 2);
}

}  // namespace
}  // namespace orvane::test
