/*
 * Asks PointInRing and RingOrientation about rings whose points are awkward: level with a vertex,
 * on an edge, repeated or not closed. The answers must not depend on where a ring starts, and the
 * side of a point must not depend on the ring's direction.
 */
#include "geometry/ring.h"

#include "tests/geometry/figures.h"

namespace orvane::test {
namespace {

TEST(Ring, SettlesPointsLevelWithVerticesAndEdgesFromAnyStart) {
  // clang-format off
  const Chain ring = {{1, 0}, {1, 2}, {0, 3}, {1, 4}, {3, 2}, {5, 2}, {5, 4}, {7, 4}, {7, 0}, {5, 0}, {4, 1}, {3, 0}};
  const std::vector<std::string> expected = {
      ".o...ooo.",
      "o#o..o#o.",
      ".o#ooo#o.",
      ".o##o##o.",
      ".ooo.ooo.",
  };
  // clang-format on
  Chain turned = ring;
  // The twelve starts are tried in one direction, then the ring is reversed and they are tried
  // again.
  for (std::size_t start = 0; start < 2 * ring.size(); ++start) {
    std::ranges::rotate(turned, turned.begin() + 1);
    if (start == ring.size()) std::ranges::reverse(turned);
    std::vector<std::string> picture;
    // Rows run from the top down, as the picture is drawn. A level line from (0, 2) passes through
    // the vertex (1, 2) and along the edge from (3, 2) to (5, 2).
    for (double y = 4; y >= 0; --y) {
      std::string& row = picture.emplace_back();
      // The cast relies on the order of RingSide: outside, on the ring, inside.
      for (double x = 0; x <= 8; ++x) row += ".o#"[static_cast<int>(PointInRing(turned, {x, y}))];
    }
    EXPECT_EQ(picture, expected) << start;
  }
}

// Counting crossings as odd or even would put the point outside, because each side is crossed
// twice.
TEST(Ring, WhatIsCircledTwiceIsInside) {
  const Chain once = Square(0, 10);
  Chain twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(PointInRing(twice, {5, 5}), RingSide::kInside);
}

// An open ring is closed in the sum, and a repeated point adds nothing to it. Without area there
// is no direction.
TEST(Ring, OrientationHoldsForOpenRingsAndRepeatedPoints) {
  EXPECT_EQ(RingOrientation(Square(0, 10)), Orientation::kClockwise);
  EXPECT_EQ(RingOrientation(Hole(0, 10)), Orientation::kCounterClockwise);
  EXPECT_EQ(RingOrientation(Chain{{0, 0}, {4, 0}, {4, 0}, {0, 4}}), Orientation::kCounterClockwise);
  EXPECT_EQ(RingOrientation(Chain{{0, 0}, {4, 4}, {0, 0}}), Orientation::kDegenerate);
  EXPECT_EQ(RingOrientation(Chain{{1, 1}, {1, 1}}), Orientation::kDegenerate);
}

}  // namespace
}  // namespace orvane::test
