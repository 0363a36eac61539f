/*
 * Moves points between two PROJ systems in batches: to geodetic coordinates, through a change of
 * datum if one is needed, and on to the target projection. Create chooses the datum steps once,
 * and a null step pointer afterwards means that the step is skipped. The rectangle functions have
 * no exact answer to work from, so they transform samples along the edges, and sometimes inside,
 * and collect a box from those that succeed.
 */
#include "coordsys/coord_transform.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "coordsys/proj4_transformer.h"

namespace orvane {
namespace {

constexpr size_t kBatchSize = 256;    // Points that stay in the cache from step to step.
constexpr double kSampleStep = 0.01;  // Of a side of the rectangle.
// A hundred steps of a hundredth, and the starting point.
constexpr int kMaxSamples = 101;

bool IsAtInfinity(DPoint point) { return point.x == HUGE_VAL || point.y == HUGE_VAL; }

/// The count ends the walk where a step is too small to move the coordinate.
void ForEachStep(double first, double last, double step, auto visit) {
  // Written this way round so that a NaN step is turned away along with the zero step of a
  // rectangle without width or height.
  if (!(step > 0)) return;
  for (int count = 0; first <= last && count < kMaxSamples; first += step, ++count) visit(first);
}

void SampleEdges(const DRect& rect, auto visit) {
  ForEachStep(rect.left, rect.right, rect.Width() * kSampleStep, [&](double x) {
    visit({x, rect.bottom});
    visit({x, rect.top});
  });
  ForEachStep(rect.bottom, rect.top, rect.Height() * kSampleStep, [&](double y) {
    visit({rect.left, y});
    visit({rect.right, y});
  });
}

void SampleInside(const DRect& rect, auto visit) {
  const double x_step = rect.Width() * kSampleStep, y_step = rect.Height() * kSampleStep;
  // Starts one step in, since SampleEdges has already covered the left and bottom edges.
  ForEachStep(rect.left + x_step, rect.right, x_step, [&](double x) {
    ForEachStep(rect.bottom + y_step, rect.top, y_step, [&](double y) { visit({x, y}); });
  });
}

}  // namespace

std::optional<CCoordTransform> CCoordTransform::Create(CProj4Transformer& source,
                                                       CProj4Transformer& target) {
  if (!source.IsOnSameBody(target)) return std::nullopt;
  CCoordTransform transform(source, target);
  if (!transform.PrepareDatumSteps()) return std::nullopt;
  return transform;
}

CCoordTransform::CCoordTransform(CProj4Transformer& source, CProj4Transformer& target)
    : source_(&source), target_(&target) {}

CCoordTransform::CCoordTransform(CCoordTransform&&) noexcept = default;
CCoordTransform& CCoordTransform::operator=(CCoordTransform&&) noexcept = default;
CCoordTransform::~CCoordTransform() = default;

bool CCoordTransform::IsIdentity() const {
  // A null source_geocentric_ tells that PrepareDatumSteps found no change of datum to make.
  return source_->IsLatLong() && target_->IsLatLong() && !source_geocentric_ &&
         source_->prime_meridian() == target_->prime_meridian();
}

std::optional<DPoint> CCoordTransform::Transform(DPoint point) const {
  if (!Transform({&point, 1})) return std::nullopt;
  return point;
}

bool CCoordTransform::Transform(std::span<DPoint> points) const {
  while (!points.empty()) {
    const std::span<DPoint> next = points.first(std::min(points.size(), kBatchSize));
    // Each round takes the finite points up to the first that is not, or that one alone. Of
    // finite, finite, infinite, finite, the first two go as one batch, the third is handled by
    // itself, and the last makes a batch of its own.
    const size_t finite = std::ranges::find_if_not(next, IsFinite) - next.begin();
    if (finite > 0) {
      if (!TransformBatch(next.first(finite))) return false;
    } else {
      // Only +infinity is let through; NaN without it, or -infinity alone, fails the whole call.
      // Both coordinates are then set, which FiniteExtent relies on.
      if (!IsAtInfinity(next[0])) return false;
      next[0] = {HUGE_VAL, HUGE_VAL};
    }
    points = points.subspan(std::max<size_t>(finite, 1));
  }
  return true;
}

std::optional<DRect> CCoordTransform::TransformExtent(const DRect& rect) const {
  DRect box;
  bool failed = false;
  const auto sample = [&](DPoint point) {
    const std::optional<DPoint> moved = Transform(point);
    if (moved && IsFinite(*moved)) box.AddPoint(*moved);
    failed |= !moved;
  };
  SampleEdges(rect, sample);
  const DRect edges = box;
  if (!rect.IsEmpty()) sample(rect.Center());
  // The box differs from the edges' own when the centre landed outside it. Around a pole the edges
  // may reach only 80 degrees of latitude while the centre lies at 90.
  if (failed || box != edges) SampleInside(rect, sample);
  if (box.IsEmpty()) return std::nullopt;
  return box;
}

DRect CCoordTransform::EdgesLandingIn(const DRect& rect, const DRect& window) const {
  DRect box;
  const auto sample = [&](DPoint point) {
    const std::optional<DPoint> moved = Transform(point);
    // The untransformed point is collected, which keeps the box in source coordinates.
    if (moved && window.ContainsPoint(*moved)) box.AddPoint(point);
  };
  SampleEdges(rect, sample);
  if (!rect.IsEmpty()) sample({rect.right, rect.top});  // The steps may stop short of it.
  return box;
}

std::optional<bool> CCoordTransform::MirrorsAt(DPoint point, double step) const {
  std::array<DPoint, 3> corner = {point, {point.x + step, point.y}, {point.x, point.y + step}};
  if (!(step > 0) || !Transform(corner) || !std::ranges::all_of(corner, IsFinite)) {
    return std::nullopt;
  }
  DPoint along_x{corner[1].x - corner[0].x, corner[1].y - corner[0].y};
  DPoint along_y{corner[2].x - corner[0].x, corner[2].y - corner[0].y};
  if (target_->IsLatLong()) {  // A step may cross the date line.
    // From 179.9995 to -179.9995 the difference is -359.999, which the remainder turns into the
    // true step of 0.001.
    along_x.x = std::remainder(along_x.x, 360);
    along_y.x = std::remainder(along_y.x, 360);
  }
  const double determinant = along_x.x * along_y.y - along_x.y * along_y.x;
  if (determinant == 0 || !std::isfinite(determinant)) return std::nullopt;
  return determinant < 0;
}

bool CCoordTransform::PrepareDatumSteps() {
  using enum DatumKind;
  const DatumKind from = source_->datum_kind(), to = target_->datum_kind();
  // Without a shift on either side, or with equal datums, all four steps stay null and
  // TransformBatch skips ChangeDatum.
  if (source_->HasSameDatum(*target_) || (from != kShifted && to != kShifted)) return true;
  source_geocentric_ = &source_->Geocentric();
  target_geocentric_ = to == kGridShift ? &target_->GeocentricOnWgs84() : &target_->Geocentric();
  // Between two shifted datums both shifts are taken, by way of WGS 84. From a shifted datum to a
  // bare ellipsoid neither is, and just the geocentric pair remains.
  if (from == kShifted && to != kEllipsoidOnly) source_shift_ = &source_->ShiftToWgs84();
  if (to == kShifted && from != kEllipsoidOnly) target_shift_ = &target_->ShiftToWgs84();
  const auto steps = {source_geocentric_, source_shift_, target_shift_, target_geocentric_};
  return std::ranges::all_of(steps, [](const CProjOperation* step) { return !step || *step; });
}

bool CCoordTransform::TransformBatch(std::span<DPoint> points) const {
  return source_->ToGeodetic(points) && (!source_geocentric_ || ChangeDatum(points)) &&
         target_->FromGeodetic(points);
}

bool CCoordTransform::ChangeDatum(std::span<DPoint> points) const {
  // Heights start at zero and carry the third coordinate from step to step; they are dropped at
  // the end. The array holds kBatchSize values, so a span must not be longer than that, which
  // Transform sees to.
  std::array<double, kBatchSize> z;
  std::fill_n(z.begin(), points.size(), 0);
  return source_geocentric_->Forward(points, z.data()) &&
         (!source_shift_ || source_shift_->Forward(points, z.data())) &&
         (!target_shift_ || target_shift_->Inverse(points, z.data())) &&
         target_geocentric_->Inverse(points, z.data());
}

DRect FiniteExtent(std::span<const DPoint> points) {
  const DRect all = DRect::Around(points);
  // A transformed point at infinity has HUGE_VAL as its x and so shows in the right edge. The
  // second walk is made only then.
  if (all.right != HUGE_VAL) return all;
  DRect finite;
  for (const DPoint& point : points) {
    if (IsFinite(point)) finite.AddPoint(point);
  }
  return finite;
}

}  // namespace orvane
