#include "coordsys/coord_transform.h"

#include <algorithm>
#include <cmath>

#include "coordsys/proj4_transformer.h"

namespace orvane {
namespace {

constexpr double kSampleStep = 0.01;  // Of a side of the rectangle.
constexpr int kMaxSamples = 101;

bool IsAtInfinity(DPoint point) { return point.x == HUGE_VAL || point.y == HUGE_VAL; }

/// The count ends the walk where a step is too small to move the coordinate.
void ForEachSample(double first, double last, double step, auto visit) {
  if (!(step > 0)) return;
  for (int count = 0; first <= last && count < kMaxSamples; first += step, ++count) visit(first);
}

}  // namespace

std::optional<CoordTransform> CoordTransform::Create(CProj4Transformer& source,
                                                     CProj4Transformer& target) {
  CoordTransform transform(source, target);
  if (!transform.PrepareDatumSteps()) return std::nullopt;
  return transform;
}

CoordTransform::CoordTransform(CProj4Transformer& source, CProj4Transformer& target)
    : source_(&source), target_(&target) {}

CoordTransform::CoordTransform(CoordTransform&&) noexcept = default;
CoordTransform& CoordTransform::operator=(CoordTransform&&) noexcept = default;
CoordTransform::~CoordTransform() = default;

bool CoordTransform::IsIdentity() const {
  return source_->IsLatLong() && target_->IsLatLong() && !source_geocentric_ &&
         source_->prime_meridian() == target_->prime_meridian();
}

std::optional<DPoint> CoordTransform::Transform(DPoint point) const {
  if (IsAtInfinity(point)) return DPoint{HUGE_VAL, HUGE_VAL};
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return std::nullopt;
  PJ_COORD position{{point.x, point.y, 0, 0}};
  const bool done = source_->ToGeodetic(position) &&
                    (!source_geocentric_ || source_geocentric_->Forward(position)) &&
                    (!source_shift_ || source_shift_->Forward(position)) &&
                    (!target_shift_ || target_shift_->Inverse(position)) &&
                    (!target_geocentric_ || target_geocentric_->Inverse(position)) &&
                    target_->FromGeodetic(position);
  if (!done) return std::nullopt;
  return DPoint{position.v[0], position.v[1]};
}

bool CoordTransform::Transform(std::span<DPoint> points) const {
  for (DPoint& point : points) {
    const std::optional<DPoint> result = Transform(point);
    if (!result) return false;
    point = *result;
  }
  return true;
}

std::optional<DRect> CoordTransform::TransformExtent(const DRect& rect) const {
  const double x_step = (rect.right - rect.left) * kSampleStep;
  const double y_step = (rect.top - rect.bottom) * kSampleStep;
  DRect box;
  bool failed = false;
  const auto sample = [&](double x, double y) {
    const std::optional<DPoint> point = Transform(DPoint{x, y});
    if (point) AddFinitePoint(box, *point);
    failed |= !point;
  };
  ForEachSample(rect.left, rect.right, x_step, [&](double x) {
    sample(x, rect.bottom);
    sample(x, rect.top);
  });
  ForEachSample(rect.bottom, rect.top, y_step, [&](double y) {
    sample(rect.left, y);
    sample(rect.right, y);
  });
  if (failed) {
    ForEachSample(rect.left + x_step, rect.right, x_step, [&](double x) {
      ForEachSample(rect.bottom + y_step, rect.top, y_step, [&](double y) { sample(x, y); });
    });
  }
  if (box.IsEmpty()) return std::nullopt;
  return box;
}

bool CoordTransform::PrepareDatumSteps() {
  using enum DatumKind;
  const DatumKind from = source_->datum_kind(), to = target_->datum_kind();
  if (source_->HasSameDatum(*target_) || (from != kShifted && to != kShifted)) return true;
  source_geocentric_ = &source_->Geocentric();
  target_geocentric_ = to == kGridShift ? &target_->GeocentricOnWgs84() : &target_->Geocentric();
  if (from == kShifted && to != kEllipsoidOnly) source_shift_ = &source_->ShiftToWgs84();
  if (to == kShifted && from != kEllipsoidOnly) target_shift_ = &target_->ShiftToWgs84();
  const auto steps = {source_geocentric_, source_shift_, target_shift_, target_geocentric_};
  return std::ranges::all_of(steps, [](const ProjOperation* step) { return !step || *step; });
}

void AddFinitePoint(DRect& box, DPoint point) {
  if (!IsAtInfinity(point)) box.AddPoint(point);
}

}  // namespace orvane
