/*
 * Drives CCoordSystem through its ICoordSystem interface, as a client would. Objects are defined
 * by code, by text or by file, then judged by the code they report and by where they put a point
 * or shape. Together the tests hold that a failed definition changes nothing, that a new one
 * replaces whatever an earlier transformation used, and that a null source leaves coordinates as
 * they are. The last test checks the enumeration of codes against the sizes of the tables.
 */
#include "coordsys/coord_system.h"

#include <gtest/gtest.h>

#include <set>

#include "geometry/point.h"
#include "geometry/rectangle.h"
#include "tests/coordsys/systems.h"
#include "tests/support/files.h"
#include "tests/support/objects.h"
#include "typelib/coord_system_code.h"

namespace orvane::test {
namespace {

// S_OK does not prove that the code was accepted: put_Code returns it for unknown codes too, as
// AFailedDefinitionLeavesTheFormerCode shows.
ComPtr<ICoordSystem> Object(CoordSystemCode code) {
  ComPtr<ICoordSystem> system = MakeRef<CCoordSystem>();
  EXPECT_EQ(system->put_Code(code), S_OK);
  return system;
}

// The object called is the target and the argument is the source. The source is a raw pointer so
// that tests can pass null.
DPoint TransformPoint(ICoordSystem* source, const ComPtr<ICoordSystem>& target, DPoint point) {
  return ReadPoint(*Get(target, &ICoordSystem::TransformPoint, source, point.x, point.y));
}

TEST(CoordSystem, DescribesItsDefinition) {
  const struct {
    LONG code;
    bool projected;
    LONG unit;
  } cases[] = {{0, false, 0},        {4326, false, 9122}, {4807, false, 9105},
               {37001, false, 9102}, {32631, true, 9001}, {102629, true, 9003}};
  for (const auto& [code, projected, unit] : cases) {
    const auto system = Object(CoordSystemCode{code});
    // Setting the unit succeeds but has no effect: the unit read below is still the one that
    // belongs to the code. Even the undefined system, code 0, keeps its unit of 0.
    EXPECT_EQ(system->put_Unit(mcMile), S_OK);
    EXPECT_EQ(Get(system, &ICoordSystem::get_Code), code);
    EXPECT_EQ(Get(system, &ICoordSystem::IsProjected), projected) << code;
    EXPECT_EQ(Get(system, &ICoordSystem::IsGeographic), !projected) << code;
    EXPECT_EQ(Get(system, &ICoordSystem::get_Unit), unit) << code;
  }
}

TEST(CoordSystem, AFailedDefinitionLeavesTheFormerCode) {
  const auto system = Object(mcPCS_WGS1984UTMZone31N);
  EXPECT_EQ(system->put_Code(CoordSystemCode{1}), S_OK);
  // ImportFromEpsg resets the record it is given for this code, so the object must not lose its
  // former definition to a failed import.
  EXPECT_EQ(system->put_Code(CoordSystemCode{2218}), S_OK);
  EXPECT_FALSE(Get(system, &ICoordSystem::SetWKT, nullptr));
  EXPECT_FALSE(Get(system, &ICoordSystem::SetWKT, Text("LOCAL_CS[\"site\"]")));
  EXPECT_FALSE(Get(system, &ICoordSystem::LoadFromFile, Text("missing.prj")));
  EXPECT_EQ(Get(system, &ICoordSystem::get_Code), 32631);
  // Shows that the definition has survived and not just its code: 3 degrees is the central
  // meridian of zone 31, which lies at the false easting of 500000.
  EXPECT_NEAR(TransformPoint(Object(mcGCS_WGS1984).get(), system, {3, 45}).x, 500000, 1e-6);
}

TEST(CoordSystem, ANewDefinitionTakesEffectAfterATransformation) {
  const auto source = Object(mcGCS_WGS1984), system = Object(mcPCS_WGS1984UTMZone31N);
  // This first transformation has to come before the change of definition, or nothing prepared for
  // the old system could linger and be noticed.
  EXPECT_THAT(TransformPoint(source.get(), system, {3, 0}), IsNear({500000, 0}, 1e-6));
  EXPECT_TRUE(Get(system, &ICoordSystem::SetWKT, Text(ProjectedWkt("Mercator"))));
  // On this Mercator, x is the radius times the longitude in radians: 6378137 * 3 * pi / 180 =
  // 333958.47.
  EXPECT_THAT(TransformPoint(source.get(), system, {3, 0}), IsNear({333958.47, 0}, 0.01));
  EXPECT_EQ(TransformPoint(nullptr, system, {3, 0}), (DPoint{3, 0}));
  EXPECT_TRUE(
      Get(system, &ICoordSystem::LoadFromFile, Text(SourcePath("examples/data/countries.prj"))));
  EXPECT_EQ(TransformPoint(source.get(), system, {3, 0}), (DPoint{3, 0}));
}

TEST(CoordSystem, TransformsACopyOfAnythingShapeLike) {
  const auto source = Object(mcGCS_WGS1984), system = Object(mcPCS_WorldPlateCarree);
  const ComPtr<IRectangle> rectangle = MakeRef<CRectangle>(DRect{-180, 90, 90, 0});
  const auto extent_from = [&](ICoordSystem* from) {
    const auto shape = Get(system, &ICoordSystem::TransformShape, from, rectangle.get());
    return ReadRectangle(*Get(shape, &ICShape::get_Extent));
  };
  const DRect metres = extent_from(source.get());
  // Half the equator, 6378137 * pi = 20037508.34, lies west of the origin; 90 degrees of latitude
  // give half of that.
  EXPECT_NEAR(metres.left, -20037508.34, 0.01);
  EXPECT_NEAR(metres.top, 10018754.17, 0.01);
  // Run after the real transformation on the same rectangle, so it also shows that the rectangle
  // was not changed.
  EXPECT_EQ(extent_from(nullptr), (DRect{-180, 90, 90, 0}));

  ComPtr<ICShape> shape;
  EXPECT_EQ(system->TransformShape(source.get(), nullptr, shape.Receive()), E_POINTER);
  // A coordinate system is a valid automation object but no shape, which gives an error other than
  // that for null, together with a message.
  EXPECT_EQ(system->TransformShape(source.get(), source.get(), shape.Receive()), E_INVALIDARG);
  EXPECT_EQ(TakeError(), "Orvane.CoordSystem.1: Shape required.");
}

TEST(CoordSystemCode, NamesAllSystemsButTheUnnamed) {
  static_assert(mcGCS_Airy1830 == 4001 && mcPCS_BelgeLambert1972 == 103300);
  // Both systems are called CH1903 here, and the code at the end of the second name keeps the
  // enumerators apart.
  static_assert(mcGCS_CH1903 == 4149 && mcGCS_CH19034150 == 4150);
  EXPECT_EQ(kCoordSystemCodeInfo.Values().front().value, mcGCS_Airy1830);
  std::set<LONG> codes;
  for (const EnumValue& value : kCoordSystemCodeInfo.Values()) codes.insert(value.value);
  // The sum is 3086: the rows of the three tables less 56 without a name, 4030 among them. As a
  // set counts a repeated code once, two names for one code would show up as a shortfall.
  EXPECT_EQ(codes.size(), 322u + 2373 + 447 - 56);
  EXPECT_FALSE(codes.contains(4030));
}

}  // namespace
}  // namespace orvane::test
