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
  ComPtr<ICallout> Add(POINT pixel, std::string_view text) {
    ComPtr<ICallout> callout = Get(callouts_, &ICallouts::Add);
    callout->put_X(scene_.MapPoint(pixel).x);
    callout->put_Y(scene_.MapPoint(pixel).y);
    callout->put_Text(Text(text));
    return callout;
  }

  void Draw() { DrawCallouts(scene_.params(), *callouts_); }
  ComPtr<ICallout> At(LONG x, LONG y) { return Get(callouts_, &ICallouts::GetCalloutAt, x, y); }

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
  const std::vector<POINT> anchors{{60, 50}, {64, 52}, {195, 5}, {3, 96}};
  std::vector<ComPtr<ICallout>> added;
  for (const POINT anchor : anchors) {
    const auto& callout = added.emplace_back(Add(anchor, "Two\nlines"));
    const auto shade = static_cast<BYTE>(added.size());
    callout->put_LineColor(RGB(shade, 0, 0));
    callout->put_BackColor(RGB(0, shade, 0));
    Get(callout, &ICallout::get_Font)->put_Color(RGB(0, 0, shade));
  }
  Draw();

  const Bitmap& picture = scene_.picture();
  for (BYTE shade = 1; const auto& callout : added) {
    SCOPED_TRACE(int{shade});
    const RECT text = Coords(callout);
    EXPECT_EQ(Height(text), 24);
    EXPECT_EQ(picture.GetPixel(anchors[shade - 1].x, anchors[shade - 1].y), RGB(shade, 0, 0));
    EXPECT_EQ(picture.GetPixel(text.left - 2, text.top + 9), RGB(shade, 0, 0));
    EXPECT_EQ(picture.GetPixel(text.right + 1, text.top + 9), RGB(shade, 0, 0));
    int ink = 0;
    for (LONG y = 0; y < picture.height(); ++y) {
      for (LONG x = 0; x < picture.width(); ++x) {
        const bool inside = PtInRect(text, {x, y});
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
    EXPECT_EQ(ink, CountPixels(picture, RGB(0, 0, shade++)));
  }
}

TEST_F(Callouts, AreAllDrawnInACrowdWithTheLastOnTop) {
  ComPtr<ICallout> last;
  for (int i = 0; i < 600; ++i) last = Add({100, 50}, "Here");
  Draw();
  for (LONG i = 0; i < 600; ++i) Coords(Get(callouts_, &ICallouts::get_Callout, i));
  EXPECT_EQ(At(Coords(last).left, Coords(last).top), last);
}

TEST_F(Callouts, HaveNoPlaceWithoutATextOrAnAnchorInView) {
  const auto moved = Add({50, 50}, "Moved"), emptied = Add({120, 50}, "Emptied");
  const auto lost = Add({}, "Lost");
  lost->put_Y(NAN);
  EXPECT_EQ(Get(moved, &ICallout::get_Coords), "");
  Draw();
  const RECT before = Coords(moved);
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
  const auto plain = Add({150, 50}, "Plain");
  Draw();
  EXPECT_EQ(At(Coords(plain).left, Coords(plain).top), plain);
}

}  // namespace
}  // namespace orvane::test
