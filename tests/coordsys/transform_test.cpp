/*
 * Checks how points, extents and shapes move between coordinate systems, against known coordinates
 * and against pipelines run through PROJ itself. Single points go through Transformed or a
 * prepared CCoordTransform, rectangles through TransformExtent, and geometries through
 * TransformShapeBetween. A prepared transform gives an empty result for a point it can't place,
 * while Transformed hands that point back unchanged, and the tests rely on this difference.
 * Between unwraps what PrepareTransform returns, so it serves only pairs of systems that need a
 * transform.
 */
#include <gtest/gtest.h>
#include <proj.h>

#include <future>

#include "geometry/measurements.h"
#include "geometry/point_set_geometry.h"
#include "geometry/ring.h"
#include "platform/system/c_handle.h"
#include "tests/coordsys/gdal_texts.h"
#include "tests/coordsys/systems.h"

namespace orvane::test {
namespace {

constexpr LONG kWgs84 = 4326, kUtm31 = 32631, kMercator = 54004;
// A degree of latitude is about 111 km, so 1e-8 of one is about 1.1 mm on the ground.
constexpr double kMillimetre = 1e-8;  // In degrees.

// The inside of a DATUM node without its closing bracket, so that a test can append TOWGS84 before
// GeographicWkt wraps it.
const std::string kBessel = "d,SPHEROID[s,6377397.155,299.1528128]";

/// Degrees on one ellipsoid, through PROJ's geocentric `steps`, to degrees on another.
DPoint ThroughProj(const std::string& from, const std::string& steps, const std::string& to,
                   DPoint point) {
  // The cart step turns longitude, latitude and height into geocentric metres, and its inverse
  // turns them back. With empty steps the same geocentric position is simply read on the other
  // ellipsoid.
  const std::string pipeline = "+proj=pipeline +step +proj=cart +ellps=" + from + ' ' + steps +
                               " +step +inv +proj=cart +ellps=" + to;
  const CHandle<PJ, proj_destroy> operation(proj_create(nullptr, pipeline.c_str()));
  // The cart step takes radians, longitude first. The point starts at height 0, and the height
  // that the shift leaves is dropped because only lp is read.
  const PJ_COORD start = proj_coord(proj_torad(point.x), proj_torad(point.y), 0, 0);
  const PJ_LP result = proj_trans(operation.get(), PJ_FWD, start).lp;
  return {proj_todeg(result.lam), proj_todeg(result.phi)};
}

// Both systems are temporaries that may be released once this returns, so the transform has to
// hold what it needs by itself.
CCoordTransform Between(LONG source, LONG target) {
  return PrepareTransform(System(source).get(), System(target).get()).value();
}

TEST(Transform, ProjectsAndUnprojects) {
  // Longitude 3 is the central meridian of zone 31, so the easting is just the false easting of
  // 500000 and the northing carries the test.
  const DPoint utm{500000, 4982950.4002};  // 0.9996 of the meridian arc to 45 degrees.
  EXPECT_THAT(Transformed(kWgs84, kUtm31, {3, 45}), IsNear(utm, 1e-3));
  EXPECT_THAT(Transformed(kUtm31, kWgs84, utm), IsNear({3, 45}, kMillimetre));
}

TEST(Transform, CountsThePrimeMeridianOnce) {
  EXPECT_THAT(Transformed(4275, 27572, {2.35, 48.85}), IsNear({600937.8, 2427953.8}, 0.1));
  // Paris lies 2.33722917 degrees east of Greenwich, so 2.35 becomes 0.01277083. Taking the
  // meridian off twice would give about -2.324, and not at all would leave 2.35.
  EXPECT_THAT(Transformed(4275, 4807, {2.35, 48.85}), IsNear({0.01277083, 48.85}, kMillimetre));
}

TEST(Transform, ShiftsAgreeWithProjGivenTheSameParameters) {
  // Both shifts lead to WGS 84 and are inverted with +inv for the way back. The blanks at their
  // ends keep the terms apart when the pieces are joined.
  const std::string ntf = " +proj=helmert +x=-168 +y=-60 +z=320 ";
  const std::string kkj =
      " +proj=helmert +x=-90.7 +y=-106.1 +z=-119.2 +rx=4.09 +ry=0.218 +rz=-1.05 +s=1.37 "
      "+convention=position_vector ";
  // The codes go to the code under test, the texts to PROJ. Between two shifted datums the way
  // leads through WGS 84: 4123 to 4275 applies the first shift forward, then the second inverted.
  // The convention must be named with rotations, because the two conventions read the same angles
  // with opposite signs.
  const struct {
    LONG source, target;
    std::string from, steps, to;
  } cases[] = {
      {4275, kWgs84, "clrk80ign", "+step" + ntf, "WGS84"},
      {kWgs84, 4123, "WGS84", "+step +inv" + kkj, "intl"},
      {4123, 4275, "intl", "+step" + kkj + "+step +inv" + ntf, "clrk80ign"},
      {4611, kWgs84, "intl",
       "+step +proj=helmert +x=-162.619 +y=-276.959 +z=-161.764 +rx=-0.067753 +ry=2.243648 "
       "+rz=1.158828 +s=-1.094246 +convention=coordinate_frame",
       "WGS84"},
      {4178, kWgs84, "krass",
       "+step +proj=helmert +x=24 +y=-123 +z=-94 +rx=-0.02 +ry=0.25 +rz=0.13 +s=1.1 "
       "+convention=coordinate_frame",
       "WGS84"},
      {4660, kWgs84, "intl",
       "+step +proj=helmert +x=982.6087 +y=552.753 +z=-540.873 +rx=6.6816266 +ry=-31.6114924 "
       "+rz=-19.848161 +s=16.805 +convention=position_vector",
       "WGS84"},
      // A bare ellipsoid gives the shift nowhere to lead.
      {4275, 4004, "clrk80ign", "", "bessel"},
      {4004, 4275, "bessel", "", "clrk80ign"},
      // Without its grid, NAD27 is taken for WGS 84 as a target but keeps its ellipsoid as a
      // source.
      {4275, 4267, "clrk80ign", "+step" + ntf, "WGS84"},
      {4267, 4275, "clrk66", "+step +inv" + ntf, "clrk80ign"},
  };
  const DPoint point{24.5, 60.25};
  for (const auto& [source, target, from, steps, to] : cases) {
    EXPECT_THAT(Transformed(source, target, point),
                IsNear(ThroughProj(from, steps, to, point), kMillimetre))
        << source << " to " << target;
  }
}

TEST(Transform, NoneIsPreparedWhereCoordinatesStayAsTheyAre) {
  using Pair = std::pair<ComPtr<CCoordSystemData>, ComPtr<CCoordSystemData>>;
  // Each pair is tried in both orders. A null or empty system gives nothing to transform to. In
  // the last pair only the notation differs: seven TOWGS84 values ending in four zeros are the
  // same translation as three values.
  const Pair cases[] = {
      {System(kUtm31), System(kUtm31)},
      {System(kUtm31), nullptr},
      {System(kUtm31), MakeRef<CCoordSystemData>()},
      {System(kUtm31), System(22300)},
      {System(kWgs84), System(GeographicWkt())},
      {System(kWgs84), System(4267)},
      {System(kWgs84), System(4004)},
      {System(4269), System(4004)},
      {System(GeographicWkt(kBessel + ",TOWGS84[1,2,3]")),
       System(GeographicWkt(kBessel + ",TOWGS84[1,2,3,0,0,0,0]"))},
  };
  for (const auto& [a, b] : cases) {
    EXPECT_FALSE(PrepareTransform(a.get(), b.get())) << &a - &cases[0].first;
    EXPECT_FALSE(PrepareTransform(b.get(), a.get())) << &a - &cases[0].first;
  }
}

TEST(Transform, APointFailsOutsideTheDomainButPassesAtInfinity) {
  const CCoordTransform transform = Between(kWgs84, kMercator);
  // Mercator's northing grows without bound towards the poles, so latitude 90 has no image, just
  // as 91 and NaN have none.
  for (const DPoint point : {DPoint{0, 90}, {0, -90}, {0, 91}, {NAN, 0}, {0, -HUGE_VAL}}) {
    EXPECT_FALSE(transform.Transform(point)) << point.x << ' ' << point.y;
  }
  // An infinite x counts as a point at infinity, not as a failure: the result has a value, with
  // both coordinates infinite. The shape test below relies on it for a part that must succeed.
  EXPECT_EQ(transform.Transform(DPoint{HUGE_VAL, 0}), (DPoint{HUGE_VAL, HUGE_VAL}));
  EXPECT_EQ(Transformed(kWgs84, kMercator, {0, 90}), (DPoint{0, 90}));
}

TEST(Transform, AnExtentIsSampledInsideWhenAnEdgeFails) {
  // From the North Pole, the globe's disc touches no edge of this square.
  const auto globe = System(ProjectedWkt("Orthographic", R"(,PARAMETER["latitude_of_origin",90])"));
  // A DRect lists left, top, right, bottom. The disc's radius is about 6378 km and the edges are
  // 10000 km from the centre, so every point on an edge fails and the result comes from samples
  // inside.
  const DRect seen =
      TransformRectBetween(globe.get(), System(kWgs84).get(), {-1e7, 1e7, 1e7, -1e7});
  // The pole is the centre of the square, so a top this close to 90 needs a sample there. The
  // bottom comes from samples near the disc's rim, hence the wide tolerance.
  EXPECT_NEAR(seen.top, 90, 1e-6);
  EXPECT_NEAR(seen.bottom, 0, 10);

  // The top and bottom edges lie on the poles and fail. A last good row at 88.2 degrees means rows
  // 1.8 degrees apart, or 100 steps over 180 degrees.
  const DRect world = Between(kWgs84, kMercator).TransformExtent({-180, 90, 180, -90}).value();
  EXPECT_NEAR(world.left, -20037508.34, 0.01);
  EXPECT_NEAR(world.top, 26.45e6, 0.01e6);  // The last row short of the pole: 88.2 degrees.
}

TEST(Transform, AnExtentAroundAPoleReachesIt) {
  constexpr LONG kNorthPoleAzimuthal = 102017;
  const CCoordTransform transform = Between(kNorthPoleAzimuthal, kWgs84);
  // The pole is the origin, inside the rectangle but off its centre. The nearest edges pass 2000
  // km from it, about 18 degrees, so the edges alone would give a top near 72.
  EXPECT_NEAR(transform.TransformExtent({-2e6, 3e6, 3e6, -2e6}).value().top, 90, 0.5);
}

TEST(Transform, DegenerateExtentsTakeFewSamplesOrNone) {
  const CCoordTransform transform = Between(kWgs84, kMercator);
  // The next double after 10, so that a fraction of the width added to 10 gives 10 again. A loop
  // that waited for the coordinate to reach the far edge would never end.
  const double next = std::nextafter(10.0, 11.0);
  EXPECT_TRUE(transform.TransformExtent({10, next, next, 10})) << "steps too small to move";
  EXPECT_TRUE(transform.TransformExtent({10, 20, 10, 10}));
  // Left is greater than right here, and the extent still has a result.
  EXPECT_TRUE(transform.TransformExtent({20, 20, 10, 10}));
  EXPECT_NEAR(transform.TransformExtent({3, 0, 3, 0}).value().left, 333958.47, 0.01);
  // A default DRect is refused as no extent at all, unlike the single point above, which is a
  // valid extent of no size.
  for (const DRect& rect :
       {DRect{}, {NAN, NAN, NAN, NAN}, {-HUGE_VAL, HUGE_VAL, HUGE_VAL, -HUGE_VAL}}) {
    EXPECT_FALSE(transform.TransformExtent(rect));
  }
}

TEST(Transform, AShapeIsTransformedUpToThePartThatFails) {
  // The infinite vertex passes, and the finite right edge checked below shows that it doesn't
  // widen the extent. In the other part (1, 1) could be transformed, but the pole after it fails
  // the whole part.
  const std::vector<DPoint> good{{180, 0}, {HUGE_VAL, 0}, {-180, 0}}, bad{{1, 1}, {0, 90}};
  const auto source = System(kWgs84), target = System(kMercator);
  const auto shape = MakeRef<CPointSetGeometry>(mcLineShape);
  shape->AddPart(good);
  EXPECT_NEAR(TransformShapeBetween(source.get(), target.get(), *shape)->Extent().right,
              20037508.34, 0.01);

  shape->AddPart(bad);
  shape->AddPart(bad);
  const auto copy = TransformShapeBetween(source.get(), target.get(), *shape);
  EXPECT_THAT(copy->Part(0)[0], IsNear({20037508.34, 0}, 0.01));
  EXPECT_TRUE(std::ranges::equal(copy->Part(1), bad) && std::ranges::equal(copy->Part(2), bad));
  // After a failure the extent is still the source's: -180, not -20037508.34, although part 0 has
  // been moved.
  EXPECT_EQ(copy->Extent().left, -180);
}

/// A square ring around `center`, clockwise, or counter-clockwise as a hole turns.
std::vector<DPoint> Square(DPoint center, double half, bool hole = false) {
  const double left = center.x - half, right = center.x + half;
  const double bottom = center.y - half, top = center.y + half;
  std::vector<DPoint> ring{
      {left, bottom}, {left, top}, {right, top}, {right, bottom}, {left, bottom}};
  // The fifth vertex repeats the first, so the reversed ring is still closed and starts at the
  // same corner.
  if (hole) std::ranges::reverse(ring);
  return ring;
}

// Where the axes of the two systems mirror the plane, rings are reversed, and only there.
TEST(Transform, RingsKeepTheirTurnWhereTheAxesMirrorThePlane) {
  const std::string axes = R"(,PARAMETER["central_meridian",3],UNIT["Meter",1],)";
  const DPoint in_bohemia{14.4, 50.1}, in_the_cape{19.2, -33.9}, in_france{3.2, 45.1};
  // A system mirrors the plane when its axes, written in east and north, have a negative
  // determinant. South then west is x = -N, y = -E, with determinant 0 - 1 = -1. West then south
  // is x = -E, y = -N, with determinant 1, a mere half turn.
  const struct {
    std::string target;
    DPoint center;
    bool mirrors;
  } cases[] = {
      {"2065", in_bohemia, true},  // South, then west.
      {*GdalText("EPSG:5513", false), in_bohemia, true},
      {*GdalText("EPSG:5513", true), in_bohemia, true},
      {*GdalText("EPSG:5514", false), in_bohemia, false},  // East and north.
      {*GdalText("ESRI:102067", true), in_bohemia, false},
      {"2048", in_the_cape, false},  // West and south turn the plane by half a turn.
      {ProjectedWkt("Transverse_Mercator", axes + R"(AXIS["X",WEST],AXIS["Y",NORTH])"), in_france,
       true},
      {ProjectedWkt("Transverse_Mercator", axes + R"(AXIS["E",EAST],AXIS["S",SOUTH])"), in_france,
       true},
      {ProjectedWkt("Transverse_Mercator", axes + R"(AXIS["N",NORTH],AXIS["E",EAST])"), in_france,
       false},
  };
  const auto wgs84 = System(kWgs84);
  for (const auto& [text, center, mirrors] : cases) {
    // Four characters are taken for a system's code, anything longer for WKT.
    const auto target = text.size() == 4 ? System(std::stoi(text)) : System(text);
    const auto polygon = MakeRef<CPointSetGeometry>(mcPolygonShape);
    polygon->AddPart(Square(center, 0.2));
    polygon->AddPart(Square(center, 0.1, true));
    const auto there = TransformShapeBetween(wgs84.get(), target.get(), *polygon);
    EXPECT_EQ(RingOrientation(there->Part(0)), Orientation::kClockwise) << text;
    EXPECT_EQ(RingOrientation(there->Part(1)), Orientation::kCounterClockwise) << text;
    EXPECT_GT(GetShapeArea(*there), 0) << text;
    // The same vertices, in the other order where the plane is mirrored.
    const DPoint first = TransformPointBetween(wgs84.get(), target.get(), polygon->Part(0)[1]);
    // Reversing five vertices moves vertex i to 4 - i, so the source's vertex 1 is found at 3.
    EXPECT_THAT(there->Part(0)[mirrors ? 3 : 1], IsNear(first, 1e-6)) << text;
    // And back, to the vertices in their order.
    const auto back = TransformShapeBetween(target.get(), wgs84.get(), *there);
    for (UINT part = 0; part < 2; ++part) {
      for (size_t i = 0; i < 5; ++i) {
        EXPECT_THAT(back->Part(part)[i], IsNear(polygon->Part(part)[i], 1e-9)) << text;
      }
    }
  }
  // Between two systems that both mirror it, the plane is not mirrored.
  const auto krovak = System(2065), by_gdal = System(*GdalText("EPSG:5513", false));
  const auto polygon = MakeRef<CPointSetGeometry>(mcPolygonShape);
  // The half width is in the projection's metres here, not in degrees.
  polygon->AddPart(Square(TransformPointBetween(wgs84.get(), krovak.get(), in_bohemia), 1e3));
  const auto there = TransformShapeBetween(krovak.get(), by_gdal.get(), *polygon);
  EXPECT_THAT(there->Part(0)[1], IsNear(polygon->Part(0)[1], 1e-3));
  // Lines keep their direction.
  const auto line = MakeRef<CPointSetGeometry>(mcLineShape);
  line->AddPart(Square(in_bohemia, 0.2));
  const auto moved = TransformShapeBetween(wgs84.get(), krovak.get(), *line);
  EXPECT_THAT(moved->Part(0)[1],
              IsNear(TransformPointBetween(wgs84.get(), krovak.get(), line->Part(0)[1]), 1e-6));
}

TEST(Transform, AbsurdDefinitionsEndAndPrintNothing) {
  // One capture spans all combinations, so text printed by any of them fails the check at the end,
  // without telling which one it was.
  testing::internal::CaptureStderr();
  // This system has a datum shift, so the absurd values meet the shift as well as the projection.
  const auto shifted = System(4123);
  for (const char* projection :
       {"Transverse_Mercator", "Mercator", "Albers", "Polyconic", "Krovak", "Bonne", "Robinson",
        "Hotine_Oblique_Mercator", "Azimuthal_Equidistant", "New_Zealand_Map_Grid"}) {
    for (const char* name : {"central_meridian", "standard_parallel_1", "scale_factor"}) {
      for (const std::string value : {"nan", "inf", "-1e308", "1e-320"}) {
        // A scale that is not positive is refused.
        const auto system = MakeRef<CCoordSystemData>();
        // The outcome is ignored on purpose: whether the text is accepted or refused, the points
        // below must not become NaN.
        system->SetFromWkt(ProjectedWkt(projection, ",PARAMETER[" + (name + (',' + value)) + "]"));
        for (const DPoint point : {DPoint{10, 10}, {1e300, -1e300}}) {
          EXPECT_FALSE(std::isnan(TransformPointBetween(shifted.get(), system.get(), point).x));
          EXPECT_FALSE(std::isnan(TransformPointBetween(system.get(), shifted.get(), point).x));
        }
      }
    }
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Transform, ThreadsWithTheirOwnSystemsDoNotDisturbEachOther) {
  const auto count_successes = [](DPoint point) {
    // Prepared inside the lambda, so that each thread has its own systems and transform.
    const CCoordTransform transform = Between(4275, kUtm31);
    int count = 0;
    for (int i = 0; i < 2000; ++i) count += transform.Transform(point).has_value();
    return count;
  };
  // Without launch::async the call could be deferred until get() and the two loops would not
  // overlap. Latitude 100 fails each time, so an error that leaked between threads would lower the
  // other count.
  auto failing = std::async(std::launch::async, count_successes, DPoint{0, 100});
  EXPECT_EQ(count_successes({3, 45}), 2000);
  EXPECT_EQ(failing.get(), 0);
}

}  // namespace
}  // namespace orvane::test
