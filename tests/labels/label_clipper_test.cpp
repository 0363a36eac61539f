/*
 * Cuts polylines with one CLabelClipper and compares the pieces that lie in view. BeginLine takes
 * a line, then NextPiece gives one piece per call until an empty one ends the line.
 */
#include "labels/label_clipper.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace orvane {
namespace {

using Line = std::vector<POINT>;

TEST(LabelClipper, CutsALineIntoItsVisiblePieces) {
  // The distance from kMin to kMax doesn't fit in a LONG, so the extreme lines need wider
  // arithmetic.
  constexpr LONG kMin = std::numeric_limits<LONG>::min(), kMax = std::numeric_limits<LONG>::max();
  const struct {
    const char* name;
    Line line;
    std::vector<Line> pieces;
  } cases[] = {
      {"no points", {}, {}},
      {"one point", {{5, 5}}, {}},
      {"inside, borders included", {{0, 0}, {50, 9}, {99, 49}}, {{{0, 0}, {50, 9}, {99, 49}}}},
      {"out and back",
       {{10, 10}, {10, -10}, {30, -10}, {30, 10}, {40, 10}},
       {{{10, 10}, {10, 0}}, {{30, 0}, {30, 10}, {40, 10}}}},
      {"back from the same point",
       {{10, 10}, {20, -10}, {30, 10}},
       {{{10, 10}, {15, 0}}, {{25, 0}, {30, 10}}}},
      {"down through", {{7, -5}, {7, 80}}, {{{7, 0}, {7, 49}}}},
      {"leftwards through", {{kMax, 3}, {kMin, 3}}, {{{99, 3}, {0, 3}}}},
      {"truncated, not rounded", {{-10, 10}, {2, 12}}, {{{0, 11}, {2, 12}}}},
      {"across a corner", {{-10, 30}, {30, -10}}, {{{0, 20}, {20, 0}}}},
      {"past a corner", {{-30, 10}, {10, -30}}, {}},
      {"the longest diagonal", {{kMin, kMin}, {kMax, kMax}}, {{{0, 0}, {49, 49}}}},
  };
  // The right and bottom borders belong to the view: the line down through ends at y = 49. A cut
  // is truncated: from (-10, 10) to (2, 12), y at x = 0 is 11.67 and becomes 11.
  CLabelClipper clipper({0, 0, 99, 49});
  for (const auto& [name, line, expected] : cases) {
    std::vector<Line> pieces;
    clipper.BeginLine(line);
    for (auto piece = clipper.NextPiece(); !piece.empty(); piece = clipper.NextPiece()) {
      pieces.emplace_back(piece.begin(), piece.end());
    }
    EXPECT_EQ(pieces, expected) << name;
  }
}

}  // namespace
}  // namespace orvane
