/*
 * Drives CRectangle through its interface, from the empty state through growing and moving its
 * sides to the polygon it shows as a geometry. Sides run left, top, right, bottom with the top the
 * larger, and results are read back as a DRect to compare them whole.
 */
#include "geometry/rectangle.h"

#include <gmock/gmock.h>

#include "geometry/point.h"
#include "tests/support/objects.h"

namespace orvane {
namespace {

using test::Get;

constexpr DRect kSquare{0, 10, 10, 0};

TEST(Rectangle, StartsEmptyAndGrowsAroundWhatIsAdded) {
  const auto rectangle = MakeRef<CRectangle>();
  // An empty rectangle answers -1, which sets it apart from a single point of width 0.
  EXPECT_EQ(Get(rectangle, &IRectangle::get_Width), -1);
  EXPECT_EQ(Get(rectangle, &IRectangle::get_Height), -1);

  rectangle->Union(MakeRef<CPoint>(DPoint{3, 4}).get());
  // The first point replaces the empty state; growing from zeros would have pulled in (0, 0).
  EXPECT_EQ(ReadRectangle(*rectangle), (DRect{3, 4, 3, 4}));
  // Adding an empty rectangle changes nothing.
  rectangle->UnionRectangle(MakeRef<CRectangle>().get());
  rectangle->UnionRectangle(MakeRef<CRectangle>(DRect{-1, 2, 1, 0}).get());
  EXPECT_EQ(ReadRectangle(*rectangle), (DRect{-1, 4, 3, 0}));
  EXPECT_EQ(ReadPoint(*Get(rectangle, &IRectangle::get_Center)), (DPoint{1, 2}));
  EXPECT_EQ(rectangle->Union(nullptr), E_POINTER);
}

// Scale moves the sides by a share of the size: a factor of 2 pushes each side of 10 out by 20, so
// it becomes 50 long, while 0.5 pulls each in by 5 and leaves the centre. A factor of 1 changes
// nothing.
TEST(Rectangle, MovesItsSides) {
  const std::pair<HRESULT (*)(IRectangle&), DRect> cases[] = {
      {[](IRectangle& r) { return r.Inflate(1, 2); }, {-1, 12, 11, -2}},
      {[](IRectangle& r) { return r.Deflate(1, 2); }, {1, 8, 9, 2}},
      {[](IRectangle& r) { return r.Offset(1, 2); }, {1, 12, 11, 2}},
      {[](IRectangle& r) { return r.Scale(2); }, {-20, 30, 30, -20}},
      {[](IRectangle& r) { return r.Scale(0.5); }, {5, 5, 5, 5}},
      {[](IRectangle& r) { return r.Scale(1); }, kSquare},
  };
  for (const auto& [change, expected] : cases) {
    // A new square for each case keeps the changes from adding up.
    const auto rectangle = MakeRef<CRectangle>(kSquare);
    EXPECT_EQ(change(*rectangle), S_OK);
    EXPECT_EQ(ReadRectangle(*rectangle), expected);
  }
}

TEST(Rectangle, HoldsThePointsOfItsBorder) {
  const auto rectangle = MakeRef<CRectangle>(kSquare);
  EXPECT_TRUE(Get(rectangle, &IRectangle::IsPointIn, MakeRef<CPoint>(DPoint{10, 0}).get()));
  EXPECT_FALSE(Get(rectangle, &IRectangle::IsPointIn, MakeRef<CPoint>(DPoint{10, -0.1}).get()));
}

TEST(Rectangle, ItsGeometryIsASnapshotThatKeepsItAlive) {
  auto rectangle = MakeRef<CRectangle>(kSquare);
  const auto geometry = Query<IGeometry>(rectangle.get());
  // The geometry was taken before this change, so its ring below still starts at 0 and not at -5.
  rectangle->put_Left(-5);
  // From here on the geometry holds the object alone.
  rectangle = nullptr;

  EXPECT_EQ(geometry->GetShapeType(), mcPolygonShape);
  const DPoint ring[] = {{0, 10}, {10, 10}, {10, 0}, {0, 0}, {0, 10}};
  EXPECT_TRUE(std::ranges::equal(geometry->Part(0), ring));

  const DRect moved{1, 4, 3, 2};
  // A new extent reaches the rectangle itself, as the query back shows.
  geometry->SetExtent(&moved);
  EXPECT_EQ(ReadRectangle(*Query<IRectangle>(geometry.get())), moved);
}

}  // namespace
}  // namespace orvane
