// Transforming a large shape, against PROJ on its own with the same points.

#include <proj.h>

#include <cmath>
#include <vector>

#include "bench/ratio.h"
#include "coordsys/coord_system_data.h"
#include "geometry/point_set_geometry.h"
#include "platform/system/c_handle.h"

namespace orvane::bench {
namespace {

constexpr int kPointCount = 200'000;

// A new object for each call, so source and target share nothing.
ComPtr<CCoordSystemData> System(LONG code) {
  auto system = MakeRef<CCoordSystemData>();
  system->SetFromCode(code);
  return system;
}

/// A ring around the middle of France.
ComPtr<CPointSetGeometry> LargeShape() {
  auto shape = MakeRef<CPointSetGeometry>(mcPolygonShape);
  shape->AddPart();
  for (int i = 0; i < kPointCount; ++i) {
    // The ring starts due north and runs clockwise, since x takes the sine. Point 0 is (3, 49) and
    // point 50,000, at 90 degrees, is (5, 46).
    const double angle = proj_torad(360.0 * i / kPointCount);
    shape->AddPoint({3 + 2 * std::sin(angle), 46 + 3 * std::cos(angle)});
  }
  return shape;
}

/// Both make a transformed copy. PROJ is given radians, which spares it a step.
void TransformShape(benchmark::State& state, LONG from, LONG to, const char* definition) {
  const auto source = System(from), target = System(to);
  const auto shape = LargeShape();
  const CHandle<PJ, proj_destroy> operation(proj_create(nullptr, definition));
  std::vector<DPoint> radians;
  // Converted once, outside the timed work, so that the baseline isn't charged for it.
  for (const DPoint& p : shape->Part(0)) radians.push_back({proj_torad(p.x), proj_torad(p.y)});

  MeasureRatio(
      state, 1.3, [&] { TransformShapeBetween(source.get(), target.get(), *shape); },
      [&] {
        // proj_trans_generic writes its results over its input. Without a fresh copy, the second
        // run would transform the output of the first.
        std::vector<DPoint> copy = radians;
        // x and y lie side by side in each DPoint, so both strides are the size of a whole point.
        // The null z and t with a count of 0 mean that the points have neither.
        proj_trans_generic(operation.get(), PJ_FWD, &copy[0].x, sizeof(DPoint), kPointCount,
                           &copy[0].y, sizeof(DPoint), kPointCount, nullptr, 0, 0, nullptr, 0, 0);
      });
}

BENCHMARK_CAPTURE(TransformShape, Robinson, 4326, 54030, "+proj=robin +ellps=WGS84")
    ->Apply(AsRatio);
BENCHMARK_CAPTURE(TransformShape, Utm, 4326, 32631, "+proj=utm +zone=31 +ellps=WGS84")
    ->Apply(AsRatio);
// The shift in metres applies to cartesian coordinates, so it has to stand between the step to
// them and the inverse step back to angles.
BENCHMARK_CAPTURE(TransformShape, ShiftAndUtm, 4275, 32631,
                  "+proj=pipeline +step +proj=cart +ellps=clrk80ign "
                  "+step +proj=helmert +x=-168 +y=-60 +z=320 +step +inv +proj=cart +ellps=WGS84 "
                  "+step +proj=utm +zone=31 +ellps=WGS84")
    ->Apply(AsRatio);

}  // namespace
}  // namespace orvane::bench
