/*
 * Covers the two basic types under the other geometry code: the rectangle DRect, with its sides in
 * the order left, top, right, bottom and y growing upwards, and the point set that keeps its
 * points in parts. The cases settle what counts as empty, what touching means and how indexes run
 * across parts.
 */
#include "tests/geometry/figures.h"

namespace orvane::test {
namespace {

TEST(DRect, OnePointIsNotEmptyButSwappedSidesAre) {
  EXPECT_TRUE(DRect{}.IsEmpty());
  EXPECT_FALSE((DRect{5, 7, 5, 7}).IsEmpty());
  // The top, 0, lies below the bottom, 1, until Normalize swaps the two.
  DRect upside_down{0, 0, 1, 1};
  EXPECT_TRUE(upside_down.IsEmpty());
  upside_down.Normalize();
  EXPECT_EQ(upside_down, (DRect{0, 1, 1, 0}));
}

// Sharing the corner (10, 10) is enough to intersect. An empty rectangle has no point to share,
// yet none that lies outside either.
TEST(DRect, BordersCountAndAnEmptyOneIsContainedButNeverMet) {
  constexpr DRect kSquare{0, 10, 10, 0};
  const struct {
    DRect other;
    bool intersects, contains;
  } cases[] = {
      {kSquare, true, true},          {{10, 20, 20, 10}, true, false},
      {{11, 5, 12, 4}, false, false}, {{4, 12, 5, 11}, false, false},
      {{-1, 5, 5, 4}, true, false},   {DRect{}, false, true},
  };
  for (const auto& [other, intersects, contains] : cases) {
    EXPECT_EQ(kSquare.Intersects(other), intersects) << other.left;
    EXPECT_EQ(kSquare.Contains(other), contains) << other.left;
  }
}

TEST(PointSetGeometry, AnAddedPointJoinsTheLastPartAndTheExtent) {
  const Figure figure = Lines({{{1, 1}, {2, 2}}, {{3, 3}}});
  figure->AddPoint({5, 0});
  EXPECT_EQ(PartsOf(*figure), (std::vector<Chain>{{{1, 1}, {2, 2}}, {{3, 3}, {5, 0}}}));
  EXPECT_EQ(figure->Extent(), (DRect{1, 3, 5, 0}));
  // Two parts have the indexes 0 and 1, so 2 gives null.
  EXPECT_EQ(figure->GetPartPoints(2), nullptr);
}

TEST(PointSetGeometry, CopiesPointsAcrossPartsUpToTheLast) {
  const Figure figure = Lines({{{1, 1}, {2, 2}}, {}, {{3, 3}}});
  Chain copy(10);
  UINT copied = 0;
  // The index counts points through all the parts and passes over the empty one. Room for 10 is
  // more than the two points left, which is no failure.
  ASSERT_TRUE(figure->CopyPoints(1, copy.data(), 10, &copied));
  copy.resize(copied);
  EXPECT_EQ(copy, (Chain{{2, 2}, {3, 3}}));
  // Three points end at index 2, so a start at 3 fails.
  EXPECT_FALSE(figure->CopyPoints(3, copy.data(), 1, &copied));
}

}  // namespace
}  // namespace orvane::test
