/*
 * Checks how a view turns a wanted extent into the one it shows: fitted to the device, held within
 * the full extent plus a margin, and never finer than a smallest pixel size. Each case sets up a
 * view with a device rectangle and a full extent, moves it and compares the resulting extent,
 * pixel size or scale.
 */
#include "map/view/map_view.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

CMapView ViewOf(const DRect& full, const RECT& device = {0, 0, 400, 300}) {
  CMapView view;
  view.SetDeviceRect(device, full);
  return view;
}

void ExpectNear(const DRect& actual, const DRect& expected) {
  for (const auto side : {&DRect::left, &DRect::top, &DRect::right, &DRect::bottom}) {
    EXPECT_NEAR(actual.*side, expected.*side, 1e-3);
  }
}

constexpr DRect kFull{0, 100, 100, 0};
constexpr DRect kFitted{-17.556, 100.667, 117.556, -0.667};

TEST(MapView, FitsTheFullExtentWithAMarginOfTwoPixels) {
  const CMapView view = ViewOf(kFull);
  ExpectNear(view.GetViewExtent(), kFitted);
  EXPECT_NEAR(1 / view.GetPixelSize(), 2.9605, 1e-4);
  EXPECT_EQ(view.MapPointToDevice({50, 50}), (POINT{199, 151}));  // 148 + 51, and 299 - 148.
  // The way back may be off by one pixel, which is 1 / 2.9605 = 0.338 units.
  EXPECT_NEAR(view.DevicePointToMap({199, 151}).x, 50, 0.34);
}

TEST(MapView, KeepsZoomingAndPanningWithinTheFullExtent) {
  CMapView view = ViewOf(kFull);
  view.ZoomOut({90, 10});
  ExpectNear(view.GetViewExtent(), kFitted);
  view.SetViewExtent({-2000, 2000, 2100, -1900});
  ExpectNear(view.GetViewExtent(), kFitted);

  view.SetViewExtent({0, 30, 40, 0});
  view.ZoomIn({50, 50});
  ExpectNear(view.GetViewExtent(), {40, 57.5, 60, 42.5});
  // The view of 20 x 15 units has 0.05 units a pixel, so it stops two pixels, or 0.1, beyond the
  // full extent's right and bottom sides.
  for (const double far : {1e6, 1e16, 1e300}) {
    view.CenterAt({far, -far});
    ExpectNear(view.GetViewExtent(), {80.1, 14.9, 100.1, -0.1});
  }

  // About 17 halvings from 0.05 reach the smallest pixel size, and the rest must leave it there.
  for (int i = 0; i < 60; ++i) view.ZoomIn({50, 50});
  EXPECT_NEAR(view.GetPixelSize(), 5e-7, 1e-8);
  view.ZoomIn({1e16, 1e16});
  EXPECT_NEAR(view.GetPixelSize(), 5e-7, 1e-8);
  EXPECT_NEAR(view.GetViewExtent().right, 100 + 2 * 5e-7, 1e-8);
}

TEST(MapView, AFarOffOrHugeExtentKeepsItsSizeWithinTheLimits) {
  const struct {
    DRect wanted, shown;
  } cases[] = {
      {{1e6, -1e6 + 15, 1e6 + 20, -1e6}, {80.1, 14.9, 100.1, -0.1}},
      {{1e16, -1e16 + 24, 1e16 + 32, -1e16}, {68.16, 23.84, 100.16, -0.16}},  // 12.5 px a unit.
      {{0, 1e20, 1e20, 0}, kFitted},
      {{1e20, 2e20, 2e20, 1e20}, kFitted},
      {{-1e308, 1e308, 1.7e308, -1e308}, kFitted},
  };
  for (const auto& [wanted, shown] : cases) {
    SCOPED_TRACE(wanted.right);
    CMapView view = ViewOf(kFull);
    view.SetViewExtent(wanted);
    ExpectNear(view.GetViewExtent(), shown);
  }

  // Sides too far off to keep any size between them: the smallest view, at the nearest corner.
  CMapView view = ViewOf(kFull);
  // At 1e300 adding 10 is lost to rounding, so the extent has no width or height left.
  view.SetViewExtent({1e300, -1e300 + 10, 1e300 + 10, -1e300});
  EXPECT_NEAR(view.GetPixelSize(), 5e-7, 1e-8);
  ExpectNear(view.GetViewExtent(), {100, 0, 100, 0});
}

TEST(MapView, ConvertsBetweenScaleAndExtent) {
  CMapView view = ViewOf({0, 1e5, 1e5, 0}, {0, 0, 1000, 500});
  view.SetMapUnit(mcMeter);
  view.SetViewExtent({0, 500, 1000, 0});
  // One metre a pixel at 96 dots an inch is 39.37 * 96, or 3780 rounded. At 50 dots it is 1968.5,
  // so the scale of 19685.05 below means 10 metres a pixel and an extent of 10000 x 5000.
  EXPECT_EQ(view.GetMapScale(), 3780);
  view.SetDpi(50);
  EXPECT_EQ(view.GetMapScale(), 1969);
  view.ZoomScale({5e4, 5e4}, 19685.05);
  ExpectNear(view.GetViewExtent(), {45000, 52500, 55000, 47500});
  EXPECT_EQ(CMapView().GetMapScale(), 0);
}

TEST(MapView, IgnoresWhatWouldLeaveItWithoutAScale) {
  CMapView view = ViewOf(kFull);
  view.SetViewExtent({0, kInfinity, 1, 0});
  view.CenterAt({std::nan(""), 0});
  ExpectNear(view.GetViewExtent(), kFitted);

  view.SetSmallestPixelSize(0);
  view.SetSmallestPixelSize(1);  // Too late.
  // An extent without any size must still give a pixel size above zero. Had the second setting of
  // 1 counted, it could not be below 1e-12.
  view.SetViewExtent({50, 50, 50, 50});
  EXPECT_GT(view.GetPixelSize(), 0);
  EXPECT_LT(view.GetPixelSize(), 1e-12);
}

}  // namespace
}  // namespace orvane
