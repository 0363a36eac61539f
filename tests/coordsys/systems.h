#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <ostream>
#include <string>

#include "coordsys/coord_system_data.h"

namespace orvane::test {

inline ComPtr<CCoordSystemData> System(LONG code) {
  auto system = MakeRef<CCoordSystemData>();
  EXPECT_TRUE(system->SetFromCode(code)) << code;
  return system;
}

inline ComPtr<CCoordSystemData> System(const std::string& wkt) {
  auto system = MakeRef<CCoordSystemData>();
  EXPECT_TRUE(system->SetFromWkt(wkt)) << wkt;
  return system;
}

/// A geographic system in degrees from Greenwich, without a code. `datum` is what DATUM holds.
inline std::string GeographicWkt(
    const std::string& datum = R"("D_WGS_1984",SPHEROID["WGS_1984",6378137.0,298.257223563])") {
  return R"(GEOGCS["g",DATUM[)" + datum +
         R"(],PRIMEM["Greenwich",0.0],UNIT["Degree",0.017453292519943295]])";
}

/// `rest` is what follows the projection, each node after a comma.
inline std::string ProjectedWkt(const std::string& projection, const std::string& rest = "") {
  return R"(PROJCS["p",)" + GeographicWkt() + R"(,PROJECTION[")" + projection + R"("])" + rest +
         "]";
}

/// Each system is a code or a text.
DPoint Transformed(const auto& source, const auto& target, DPoint point) {
  return TransformPointBetween(System(source).get(), System(target).get(), point);
}

inline testing::Matcher<DPoint> IsNear(DPoint expected, double tolerance) {
  return testing::FieldsAre(testing::DoubleNear(expected.x, tolerance),
                            testing::DoubleNear(expected.y, tolerance));
}

}  // namespace orvane::test
