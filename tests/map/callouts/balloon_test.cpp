/*
 * Checks where a callout's balloon stands relative to its anchor, and the outline of its box and
 * tail. The constructor takes the box's top left corner, while Preferred chooses that corner from
 * an offset and the size of the canvas.
 */
#include "map/callouts/balloon.h"

#include <gmock/gmock.h>

namespace orvane::test {
namespace {

constexpr SIZE kText{12, 16};

CBalloon MakeBalloon(POINT anchor, SIZE canvas = {200, 200}) {
  return CBalloon::Preferred(anchor, kText, {4, 12}, canvas);
}

TEST(Balloon, StandsAboveAndRightOfItsAnchorWhereThereIsRoom) {
  EXPECT_EQ(MakeBalloon({100, 100}).box(), (RECT{104, 70, 119, 88}));
  EXPECT_EQ(MakeBalloon({100, 100}).TextRect(), (RECT{106, 71, 118, 87}));
  EXPECT_EQ(MakeBalloon({180, 31}).box(), (RECT{184, 1, 199, 19}));
  // One pixel further right and up, the box would touch x = 200 and y = 0, so it moves to the left
  // of the anchor and below it.
  EXPECT_EQ(MakeBalloon({181, 30}).box(), (RECT{162, 42, 177, 60}));
  // Below the anchor the box would end at 40, the canvas's height, so it stays above, even though
  // it is out of view.
  EXPECT_EQ(MakeBalloon({100, 10}, {200, 40}).box(), (RECT{104, -20, 119, -2}));
}

TEST(Balloon, IsLevelWithAnAnchorBetweenItsTopAndBottom) {
  EXPECT_EQ(CBalloon({100, 100}, kText, {50, 81}).box(), (RECT{50, 81, 65, 99}));
  for (const auto& [top, level] : {std::pair{81, false}, {82, true}, {100, true}, {101, false}}) {
    EXPECT_EQ(CBalloon({100, 100}, kText, {50, top}).IsLevelWithAnchor(), level) << top;
  }
}

TEST(Balloon, SendsItsTailFromTheCornerNearestTheAnchorOrTheSideFacingIt) {
  const struct {
    POINT root, anchor, other_root;
  } tails[] = {
      {{51, 50}, {57, 20}, {54, 50}},
      {{61, 50}, {58, 20}, {64, 50}},
      {{64, 68}, {57, 90}, {61, 68}},
      {{54, 68}, {56, 90}, {51, 68}},
      // Level with the box, beside it: from the middle half of the side that faces the anchor.
      {{50, 64}, {40, 59}, {50, 54}},
      {{50, 64}, {46, 50}, {50, 54}},
      {{65, 54}, {75, 68}, {65, 64}},
  };
  for (const auto& [root, anchor, other_root] : tails) {
    // The outline runs clockwise on the screen, which decides the root that comes before the tip.
    const auto outline = CBalloon(anchor, kText, {50, 50}).Outline();
    const auto tip = std::ranges::find(outline, anchor);
    EXPECT_EQ(tip[-1], root);
    EXPECT_EQ(tip[1], other_root);
    EXPECT_THAT(outline, testing::IsSupersetOf({POINT{50, 50}, {65, 50}, {65, 68}, {50, 68}}));
  }
}

}  // namespace
}  // namespace orvane::test
