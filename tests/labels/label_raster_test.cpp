/*
 * Checks the label that CLabelRaster places in a polygon, which is centred in the rectangle with
 * the most room to spare. FindAnchor drives it in order: BeginPolygon, AddRing for each ring, then
 * FindPolygonLabel. Its answers are held against hand-made cases, against an exhaustive search
 * over separately walked edges, and against plain geometry for rings that leave the view.
 */
#include "labels/label_raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>
#include <tuple>
#include <vector>

namespace orvane {
namespace {

using Ring = std::vector<POINT>;
using Rings = std::vector<Ring>;

// Right and bottom are the last column and row in view, hence the + 1 wherever the exhaustive
// search needs an exclusive end.
constexpr RECT kClip{0, 0, 199, 99};

// The first point is repeated at the end, because an edge runs from each point to the next.
Ring Box(LONG left, LONG top, LONG right, LONG bottom) {
  return {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
}

// Gives nothing both when BeginPolygon refuses and when no rectangle is roomy enough. The margin
// of 1 is the - 2 in the exhaustive search.
std::optional<POINT> FindAnchor(const Rings& rings, SIZE size, const RECT& clip = kClip) {
  CLabelRaster raster(clip);
  raster.SetMargin(1);
  // The bounds of a damaged file: they claim that nothing needs clipping.
  if (!raster.BeginPolygon(size, clip)) return std::nullopt;
  for (const Ring& ring : rings) raster.AddRing(ring);
  const std::optional<LabelCandidate> label = raster.FindPolygonLabel();
  return label ? std::optional(label->anchor) : std::nullopt;
}

/// The sorted crossings of each row, from walking every edge pixel by pixel.
std::vector<std::vector<LONG>> WalkEdges(const Ring& ring) {
  // Rows are indexed by y without clipping, so a ring passed in must keep within the rows of
  // kClip.
  std::vector<std::vector<LONG>> rows(kClip.bottom + 1);
  for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
    auto [at, end] = std::pair(ring[i], ring[i + 1]);
    // Walking every edge downwards makes its pixels independent of the direction in which the ring
    // runs.
    if (at.y > end.y) std::swap(at, end);
    const int across = std::abs(end.x - at.x), down = end.y - at.y, step = end.x > at.x ? 1 : -1;
    // The walk stops before the row of the lower end, so a vertex between two descending edges
    // counts once and a level edge gives no crossing. From (0, 0) to (4, 2) the error starts at -4
    // and passes 0 at x = 1 and x = 3, which are the crossings of rows 0 and 1.
    for (int error = -std::max(across, down); at.y < end.y;) {
      if (across <= down) {
        rows[at.y++].push_back(at.x);
        if ((error += 2 * across) > 0) at.x += step, error -= 2 * down;
      } else {
        if ((error += 2 * down) > 0) rows[at.y++].push_back(at.x), error -= 2 * across;
        at.x += step;
      }
    }
  }
  for (auto& row : rows) std::ranges::sort(row);
  return rows;
}

/// Tries every rectangle. Among equals it takes the first to end, then the tallest, the leftmost.
std::optional<POINT> FindAnchorExhaustively(const Ring& ring, SIZE size) {
  const auto rows = WalkEdges(ring);
  // An odd number of crossings up to x means that x is inside, and the span then lasts until the
  // next crossing. A closed ring crosses each row an even number of times, so that next one
  // exists. Outside, x itself comes back and the width is 0.
  const auto span_end = [&](int y, int x) {
    const auto after = std::ranges::upper_bound(rows[y], x);
    return (after - rows[y].begin()) % 2 ? *after : x;
  };
  std::optional<POINT> anchor;
  std::tuple<int, int, int, int> best{0, 0, 0, 0};
  for (int left = 0; left <= kClip.right; ++left) {
    for (int top = 0; top <= kClip.bottom; ++top) {
      int right = kClip.right + 1;
      for (int bottom = top + 1; bottom <= kClip.bottom + 1; ++bottom) {
        // The right side can only move in as rows are added, so once the width is too small no
        // taller rectangle from this corner can do.
        right = std::min(right, span_end(bottom - 1, left));
        const int spare_width = right - left - size.cx - 2,
                  spare_height = bottom - top - size.cy - 2;
        if (spare_width <= 0) break;
        // The coordinates are negated because the greatest rank wins while the smallest coordinate
        // is preferred.
        const std::tuple rank{spare_width * spare_height, -bottom, -top, -left};
        if (spare_height <= 0 || rank <= best) continue;
        best = rank;
        anchor = POINT{(left + right) / 2 - size.cx / 2, (top + bottom) / 2 - size.cy / 2};
      }
    }
  }
  return anchor;
}

TEST(LabelRaster, CentresTheLabelInTheRoomiestVisibleRectangle) {
  const struct {
    const char* name;
    Rings rings;
    std::optional<POINT> anchor;
  } cases[] = {
      {"a box", {Box(10, 20, 110, 60)}, POINT{50, 35}},
      {"one pixel to spare", {Box(10, 10, 33, 23)}, POINT{11, 11}},
      {"no width to spare", {Box(10, 10, 32, 90)}, {}},
      {"no height to spare", {Box(10, 10, 190, 22)}, {}},
      {"beside a hole", {Box(0, 0, 200, 100), Box(60, 10, 120, 90)}, POINT{150, 45}},
      {"the larger island", {Box(0, 0, 40, 30), Box(100, 50, 160, 90)}, POINT{120, 65}},
      {"the first of equals", {Box(100, 0, 140, 30), Box(0, 0, 40, 30)}, POINT{10, 10}},
      {"partly in view", {Box(-900, 60, 60, 900)}, POINT{20, 74}},
      {"around the view",
       {{{-900, 50}, {99, -900}, {900, 50}, {99, 900}, {-900, 50}}},
       POINT{89, 44}},
      {"the view in a hole", {Box(-90, -90, 900, 900), Box(-9, -9, 300, 300)}, {}},
      {"out of view", {Box(300, 0, 500, 100)}, {}},
      {"two arms joined outside",
       {{{10, 50},
         {10, -50},
         {190, -50},
         {190, 50},
         {130, 50},
         {130, -9},
         {50, -9},
         {50, 50},
         {10, 50}}},
       POINT{150, 20}},
      {"embracing the view",
       {{{-9, -9},
         {300, -9},
         {300, 200},
         {-9, 200},
         {-9, 99},
         {199, 99},
         {199, 0},
         {-9, 0},
         {-9, -9}}},
       {}},
      {"not closed", {{{10, 20}, {110, 20}, {110, 60}, {10, 60}}}, POINT{50, 35}},
      {"no area", {{}, {{5, 5}}, {{0, 0}, {199, 99}, {0, 0}}}, {}},
  };
  // The two arms that join above the view count as separate rooms. The right one, 130 to 190, is
  // wider than the left and gives x = 160 - 10 = 150 and y = 25 - 5 = 20.
  for (const auto& [name, rings, anchor] : cases) {
    EXPECT_EQ(FindAnchor(rings, {20, 10}), anchor) << name;
  }
}

TEST(LabelRaster, ScoresRoomsWhoseAreasPass32Bits) {
  // The large room has nearly 4,000,000,000 pixels to spare. In a signed 32-bit product that turns
  // negative, and the small box would win.
  EXPECT_EQ(FindAnchor({Box(0, 0, 100, 100), Box(1000, 0, 201'000, 20'000)}, {20, 10},
                       {0, 0, 299'999, 29'999}),
            (POINT{100'990, 9'995}));
}

TEST(LabelRaster, AgreesWithAnExhaustiveSearchOnRingsThatCrossThemselves) {
  std::mt19937 random(2);
  int labelled = 0;
  for (int trial = 0; trial < 150; ++trial) {
    // Every other ring keeps to a coarse lattice, which makes equal scores common.
    const int pitch = trial % 2 ? 1 : 20;
    Ring ring(3 + random() % 12);
    for (POINT& point : ring)
      point = {LONG(random() % 200) / pitch * pitch, LONG(random() % 100) / pitch * pitch};
    ring.push_back(ring.front());
    const SIZE size{LONG(1 + random() % 30), LONG(1 + random() % 12)};
    const std::optional<POINT> expected = FindAnchorExhaustively(ring, size);
    ASSERT_EQ(FindAnchor({ring}, size), expected) << "trial " << trial;
    labelled += expected.has_value();
  }
  // Agreement would prove little if both searches kept finding nothing.
  EXPECT_GT(labelled, 100);
}

TEST(LabelRaster, KeepsTheLabelInsideARingThatWindsInAndOutOfTheView) {
  const auto encloses = [](const Ring& ring, double x, double y) {
    bool inside = false;
    for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
      const POINT a = ring[i], b = ring[i + 1];
      // The first condition also rules out level edges, so the division is never by zero.
      if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y)) inside ^= true;
    }
    return inside;
  };
  std::mt19937 random(3);
  int labelled = 0;
  for (int trial = 0; trial < 1000; ++trial) {
    Ring ring(3 + random() % 8);
    // Points fall up to 300 pixels outside a view of 200 by 100, so most rings need clipping.
    for (POINT& point : ring) point = {LONG(random() % 800) - 300, LONG(random() % 500) - 200};
    ring.push_back(ring.front());
    const std::optional<POINT> anchor = FindAnchor({ring}, {20, 10});
    if (!anchor) continue;
    ++labelled;
    const RECT text = RectAt(*anchor, {20, 10});
    ASSERT_EQ(IntersectRect(text, kClip), text) << "trial " << trial;
    // Tests the centres of the text's four corner pixels, which keeps the points off the pixel
    // borders.
    for (const double x : {text.left + 0.5, text.right - 0.5}) {
      for (const double y : {text.top + 0.5, text.bottom - 0.5}) {
        ASSERT_TRUE(encloses(ring, x, y)) << "trial " << trial;
      }
    }
  }
  EXPECT_GT(labelled, 500);
}

}  // namespace
}  // namespace orvane
