/*
 * Draws callouts on a small test map and checks where their texts end up, what is painted and
 * which callout is hit at a pixel. Tests add callouts at pixels, draw, and only then read the
 * coordinates, because drawing is what gives a callout its place.
 */
#include "map/callouts/callouts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "map/callouts/draw_callouts.h"
#include "map/fonts/font.h"
#include "platform/system/rect.h"
#include "tests/map/scene.h"
#include "tests/support/objects.h"

namespace orvane::test {
namespace {

class Callouts : public testing::Test {
 protected:
  // Callouts are anchored in map coordinates, so the pixel is converted first.
  ComPtr<ICallout> Add(POINT pixel, std::string_view text) {
    ComPtr<ICallout> callout = Get(callouts_, &ICallouts::Add);
    callout->put_X(scene_.MapPoint(pixel).x);
    callout->put_Y(scene_.MapPoint(pixel).y);
    callout->put_Text(Text(text));
    return callout;
  }

  void Draw() { DrawCallouts(scene_.params(), *callouts_); }
  ComPtr<ICallout> At(LONG x, LONG y) { return Get(callouts_, &ICallouts::GetCalloutAt, x, y); }

  // Fails the test when the callout has no place, since an empty text yields fewer than four
  // numbers.
  static RECT Coords(const ComPtr<ICallout>& callout) {
    RECT rect;
    EXPECT_EQ(std::sscanf(Get(callout, &ICallout::get_Coords).c_str(), "%d,%d,%d,%d", &rect.left,
                          &rect.top, &rect.right, &rect.bottom),
              4);
    return rect;
  }

  Scene scene_;
  ComPtr<CCallouts> callouts_ = MakeRef<CCallouts>();
};

TEST_F(Callouts, KeepTheirOrderAndCheckIndexes) {
  for (const char* tag : {"a", "b", "c"}) Add({}, "")->put_Tag(Text(tag));
  // Removing "b" moves "c" down to index 1 and leaves 2 as the first index out of range.
  EXPECT_EQ(callouts_->Remove(1), S_OK);
  EXPECT_EQ(Get(Get(callouts_, &ICallouts::get_Callout, 1), &ICallout::get_Tag), "c");
  for (const LONG index : {-1, 2}) {
    EXPECT_EQ(callouts_->Remove(index), E_INVALIDARG);
    EXPECT_EQ(callouts_->get_Callout(index, ComPtr<ICallout>().Receive()), E_INVALIDARG);
  }
  EXPECT_EQ(callouts_->GetCalloutAt(0, 0, nullptr), E_FAIL);
  callouts_->Clear();
  EXPECT_EQ(Get(callouts_, &ICallouts::get_Count), 0);
}

TEST_F(Callouts, ReportAndHitExactlyTheTextOfTheirDrawnBalloons) {
  struct Pin {
    POINT anchor;
    const char* text;
  };
  const std::vector<std::vector<Pin>> scenes{
      {{{60, 50}, "Two\nlines"},
       {{64, 52}, "Two\nlines"},
       {{195, 5}, "Two\nlines"},
       {{3, 96}, "Two\nlines"}},
      // Lagos finds room only level with its anchor, where Porto-Novo's spot above would hide it.
      {{{120, 58}, "Lagos"}, {{82, 55}, "Porto-Novo"}, {{11, 74}, "Lome"}},
      {{{113, 50}, "Abc"}, {{96, 44}, "Abc"}, {{82, 40}, "Abc"}},
  };
  for (const std::vector<Pin>& pins : scenes) {
    SCOPED_TRACE(pins[0].text);
    // A new scene gives each group a blank picture, so the pixels counted below belong to this
    // group alone.
    scene_ = Scene();
    callouts_->Clear();
    std::vector<ComPtr<ICallout>> added;
    for (const auto& [anchor, text] : pins) {
      const auto& callout = added.emplace_back(Add(anchor, text));
      // The shade starts at 1 because 0 would make the line, the background and the text the same
      // black. With it, a pixel tells both its callout and its part: red for lines, green for
      // background, blue for text.
      const auto shade = static_cast<BYTE>(added.size());
      callout->put_LineColor(RGB(shade, 0, 0));
      callout->put_BackColor(RGB(0, shade, 0));
      Get(callout, &ICallout::get_Font)->put_Color(RGB(0, 0, shade));
    }
    Draw();

    const Bitmap& picture = scene_.picture();
    for (BYTE shade = 1; const auto& callout : added) {
      const auto& [anchor, text] = pins[shade - 1];
      SCOPED_TRACE(text);
      const RECT coords = Coords(callout);
      EXPECT_EQ(Height(coords),
                std::string_view(text).find('\n') != std::string_view::npos ? 24 : 12);
      EXPECT_EQ(picture.GetPixel(anchor.x, anchor.y), RGB(shade, 0, 0));
      // The box's edges lie 2 pixels left of the text and 1 pixel beyond its exclusive right end.
      EXPECT_EQ(picture.GetPixel(coords.left - 2, coords.top), RGB(shade, 0, 0));
      EXPECT_EQ(picture.GetPixel(coords.right + 1, coords.top), RGB(shade, 0, 0));
      int ink = 0;
      for (LONG y = 0; y < picture.height(); ++y) {
        for (LONG x = 0; x < picture.width(); ++x) {
          const bool inside = PtInRect(coords, {x, y});
          // Checked for each pixel of the picture, this also shows that no other callout is hit
          // within this one's text.
          ASSERT_EQ(At(x, y) == callout, inside);
          if (!inside) continue;
          if (picture.GetPixel(x, y) == RGB(0, 0, shade)) {
            ++ink;
          } else {
            ASSERT_EQ(picture.GetPixel(x, y), RGB(0, shade, 0)) << x << ", " << y;
          }
        }
      }
      EXPECT_GT(ink, 30);
      // Equal counts mean that no ink of this text lies outside its reported rectangle. The shade
      // moves on here, after its last use for this callout.
      EXPECT_EQ(ink, CountPixels(picture, RGB(0, 0, shade++)));
    }
  }
}

TEST_F(Callouts, StandAboveAndRightOfTheirAnchorWhereThatIsFreeInTheEnd) {
  // The label manager finds the third a place level with its anchor, on its left, but the spot
  // above and to the right is free once the others are placed: the box's top left corner is
  // (82 + 4, 40 - 12 - (12 + 2)), and the text starts 2 pixels right of it and 1 below.
  Add({113, 50}, "Abc");
  Add({96, 44}, "Abc");
  const auto third = Add({82, 40}, "Abc");
  Draw();
  // The width is measured with the callout's own font, so the expected rectangle does not depend
  // on the widths of its letters.
  const LONG width = Get(Get(third, &ICallout::get_Font), &ICFont::GetStringWidth, Text("Abc"));
  EXPECT_EQ(Coords(third), (RECT{88, 15, 88 + width, 27}));
}

TEST_F(Callouts, AreAllDrawnInACrowdWithTheLastOnTop) {
  ComPtr<ICallout> last;
  for (int i = 0; i < 600; ++i) last = Add({100, 50}, "Here");
  Draw();
  // Coords is called for its check that the callout has a place.
  for (LONG i = 0; i < 600; ++i) Coords(Get(callouts_, &ICallouts::get_Callout, i));
  EXPECT_EQ(At(Coords(last).left, Coords(last).top), last);
}

TEST_F(Callouts, HaveNoPlaceWithoutATextOrAnAnchorInView) {
  const auto moved = Add({50, 50}, "Moved"), emptied = Add({120, 50}, "Emptied");
  const auto lost = Add({}, "Lost");
  // A coordinate that is not a number can't be in view, and must not upset the placing of the
  // others.
  lost->put_Y(NAN);
  EXPECT_EQ(Get(moved, &ICallout::get_Coords), "");
  Draw();
  const RECT before = Coords(moved);
  // Both callouts had a place after the first drawing, so the second has to take it away again,
  // and the old spot must no longer be hit.
  moved->put_X(1e9);
  emptied->put_Text(nullptr);
  Draw();
  for (const auto& callout : {moved, emptied, lost}) {
    EXPECT_EQ(Get(callout, &ICallout::get_Coords), "");
  }
  EXPECT_EQ(At(before.left, before.top), nullptr);
}

TEST_F(Callouts, FollowLaterChangesToAnAssignedFont) {
  const auto callout = Add({50, 80}, "Big");
  const auto font = MakeRef<CFont>();
  callout->put_Font(font.get());
  // The size changes after the font is assigned, so the callout must hold the font itself and not
  // a copy.
  font->put_Size(30);
  Draw();
  EXPECT_EQ(Height(Coords(callout)), 30);
  EXPECT_EQ(Get(callout, &ICallout::get_Font), font.get());
}

TEST_F(Callouts, SurviveAbsurdIndentsSizesAndTexts) {
  using Limits = std::numeric_limits<LONG>;
  for (const LONG extreme : {Limits::min(), Limits::max()}) {
    const auto callout = Add({50, 50}, "Far");
    callout->put_XIndent(extreme);
    callout->put_YIndent(extreme);
    Get(Add({50, 50}, "Huge"), &ICallout::get_Font)->put_Size(extreme);
  }
  Add({50, 50}, std::string(100'000, 'x'));
  // Added last, this callout is drawn on top, so the oversized ones can't cover it.
  const auto plain = Add({150, 50}, "Plain");
  Draw();
  EXPECT_EQ(At(Coords(plain).left, Coords(plain).top), plain);
}

}  // namespace
}  // namespace orvane::test
