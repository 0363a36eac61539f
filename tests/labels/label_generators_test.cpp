/*
 * Checks where three label generators propose to put a text or shield, and which rectangle each
 * candidate reserves. The point generator works around a symbol, the other two along the part of a
 * line that is in view. Expected anchors follow from the text size, and the reserved rectangle is
 * the text's box widened by the margin on each side.
 */
#include <gmock/gmock.h>

#include <vector>

#include "labels/along_line_label_generator.h"
#include "labels/line_label_generator.h"
#include "labels/point_label_generator.h"

namespace orvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Line = std::vector<POINT>;

constexpr RECT kClip{0, 0, 999, 999};
constexpr SIZE kText{40, 10};

// Each call has a generator of its own with a margin of 1, so the expected rectangles reach one
// pixel beyond the text on every side.
CLabelCandidates AlongLine(const Line& line, int gap = 0, int lift = 0, bool forced = false) {
  CAlongLineLabelGenerator generator(kClip);
  generator.SetMargin(1);
  return generator.MakeCandidates(line, kText, gap, lift, forced);
}

TEST(PointLabelGenerator, ProposesEightPlacesInOrderOfPreference) {
  CPointLabelGenerator generator;
  generator.SetMargin(1);
  // With an 11 by 5 text and offsets of 3 and 2, the columns are 100 + 3 = 103, 100 - 3 - 11 = 86
  // and, centred, 100 - 5 = 95. The rows are 50 - 2 - 5 = 43, 50 + 2 = 52 and 50 - 2 = 48.
  const CLabelCandidates candidates = generator.MakeCandidates({100, 50}, {11, 5}, {3, 2});
  std::vector<POINT> anchors;
  for (const LabelCandidate& candidate : candidates) anchors.push_back(candidate.anchor);
  EXPECT_EQ(
      anchors,
      (Line{{103, 43}, {103, 52}, {86, 43}, {86, 52}, {95, 43}, {95, 52}, {103, 48}, {86, 48}}));
  EXPECT_EQ(candidates[0].rect, (RECT{102, 42, 115, 49}));
}

TEST(AlongLineLabelGenerator, TurnsTheTextWithTheLineAndReservesTheBoxAroundIt) {
  const struct {
    Line line;
    int lift;
    LabelCandidate expected;
  } cases[] = {
      {{{100, 100}, {200, 100}}, 0, {{129, 89, 171, 101}, {130, 90}, 0}},
      {{{200, 100}, {100, 100}}, 3, {{129, 86, 171, 98}, {130, 87}, 0}},
      {{{100, 200}, {100, 100}}, 0, {{89, 129, 101, 171}, {90, 170}, 900}},
      {{{100, 100}, {100, 200}}, 0, {{99, 129, 111, 171}, {110, 130}, -900}},
      {{{100, 200}, {200, 100}}, 0, {{127, 127, 166, 166}, {129, 157}, 450}},
      {{{200, 200}, {100, 100}}, 0, {{134, 127, 173, 166}, {143, 129}, -450}},
  };
  // Angles are in tenths of a degree, and a line drawn leftwards is read from its other end so
  // that the text stays upright. For the line rising at 45 degrees, the anchor goes back 20 from
  // (150, 150) along the line and 10 away from it: x = 150 - 14.1 - 7.1 = 129 and y = 150 + 14.1 -
  // 7.1 = 157.
  for (const auto& [line, lift, expected] : cases) {
    EXPECT_THAT(AlongLine(line, 0, lift), ElementsAre(expected)) << "at angle " << expected.angle;
  }
}

// With a gap of 5, the 40 wide text needs 25 on either side of its centre. If the middle is 100
// and its segment starts at 90, the centre moves to 90 + 25 = 115.
TEST(AlongLineLabelGenerator, ChoosesTheStraightSegmentNearestTheMiddle) {
  const struct {
    const char* name;
    std::vector<LONG> vertices;  // Along one level line.
    int gap;
    LONG centre;
  } cases[] = {
      {"on the middle", {0, 20, 180, 200}, 5, 100},
      {"no room for the gaps", {0, 90, 140, 200}, 5, 115},
      {"middle near the segment's start", {0, 90, 190, 200}, 5, 115},
      {"middle near the segment's end", {0, 10, 110, 200}, 5, 45},
      {"next segment ahead", {0, 30, 60, 90, 105, 190, 200}, 5, 130},
      {"next segment behind", {0, 10, 95, 110, 140, 170, 200}, 5, 70},
      {"ahead when both are as near", {0, 90, 110, 200}, 0, 130},
      {"the search ends with either side", {0, 101, 102, 103, 140, 177, 214}, 0, 81},
      {"no segment holds the text", {0, 30, 60, 90, 120}, 0, 60},
  };
  for (const auto& [name, vertices, gap, centre] : cases) {
    Line line;
    for (const LONG x : vertices) line.push_back({x, 100});
    const CLabelCandidates candidates = AlongLine(line, gap);
    ASSERT_EQ(candidates.size(), 1u) << name;
    EXPECT_EQ(candidates[0].anchor, (POINT{centre - kText.cx / 2, 90})) << name;
  }
}

TEST(AlongLineLabelGenerator, FollowsTheChordOfAWindingLine) {
  // Six slopes of length 10. The middle four have their centre at (124, 103) and a level chord.
  const Line zigzag{{100, 100}, {108, 106}, {116, 100}, {124, 106},
                    {132, 100}, {140, 106}, {148, 100}};
  // The text is centred on the chord and stands on it: 124 - 20 = 104 and 103 - 10 = 93.
  EXPECT_THAT(AlongLine(zigzag), ElementsAre(LabelCandidate{{103, 92, 145, 104}, {104, 93}, 0}));
}

TEST(AlongLineLabelGenerator, LabelsAShortPieceOnlyWhenForced) {
  const Line half{{100, 100}, {120, 100}};
  EXPECT_THAT(AlongLine(half), IsEmpty());
  EXPECT_THAT(AlongLine(half, 0, 0, true),
              ElementsAre(LabelCandidate{{89, 89, 131, 101}, {90, 90}, 0}));
  // Force has a limit: 20 pixels, half the text's width, are enough, but 16 are not.
  EXPECT_THAT(AlongLine({{100, 100}, {116, 100}}, 0, 0, true), IsEmpty());
}

TEST(AlongLineLabelGenerator, MeasuresSegmentsWhoseSquaresPass32Bits) {
  // The square of 100,000 is 10,000,000,000. No margin is set here, so the reserved rectangle is
  // exactly the text's box.
  CAlongLineLabelGenerator generator({0, 0, 199'999, 99});
  EXPECT_THAT(generator.MakeCandidates(Line{{0, 50}, {100'000, 50}}, kText, 0, 0, false),
              ElementsAre(LabelCandidate{{49'980, 40, 50'020, 50}, {49'980, 40}, 0}));
}

TEST(LineLabelGenerator, CentresAShieldOnEachVisiblePiece) {
  CLineLabelGenerator generator(kClip);
  generator.SetMargin(1);
  // The second piece enters at (300, 0) and is 20 + 80 = 100 long. Its middle lies 50 along, at
  // (330, 20), which puts the 40 by 10 shield at (310, 15).
  const Line out_and_back{{100, 100}, {100, -50}, {300, -50}, {300, 20}, {380, 20}};
  EXPECT_THAT(generator.MakeCandidates(out_and_back, kText, false),
              ElementsAre(LabelCandidate{{79, 44, 121, 56}, {80, 45}},
                          LabelCandidate{{309, 14, 351, 26}, {310, 15}}));

  // A length equal to the shield's width is still too short unless forced, and a line without
  // length gets no shield even then.
  const Line as_long_as_the_shield{{100, 100}, {140, 100}};
  EXPECT_THAT(generator.MakeCandidates(as_long_as_the_shield, kText, false), IsEmpty());
  EXPECT_EQ(generator.MakeCandidates(as_long_as_the_shield, kText, true).size(), 1u);
  EXPECT_THAT(generator.MakeCandidates(Line{{100, 100}, {100, 100}}, kText, true), IsEmpty());
}

}  // namespace
}  // namespace orvane
