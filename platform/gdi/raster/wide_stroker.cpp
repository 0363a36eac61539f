#include "platform/gdi/raster/wide_stroker.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <utility>

#include "platform/system/rect.h"

namespace orvane {
namespace {

/// Rounds out the caps of narrow pens, yet is too little to add a row to a level line.
constexpr double kSpread = 0.125;

/// An even width cannot lie evenly about a pixel. This puts the odd one above and to the left.
constexpr double kEvenShift = -0.25;

std::span<const int> DashesOf(PenStyle style) {
  static constexpr int kDashDotDot[] = {3, 1, 1, 1, 1, 1};
  const std::span all(kDashDotDot);
  switch (style) {
    case PS_DASH:
      return all.first(2);
    case PS_DOT:
      return all.last(2);
    case PS_DASHDOT:
      return all.first(4);
    case PS_DASHDOTDOT:
      return all;
    default:
      return {};
  }
}

/// The least whole number at or above `value`, brought between `low` and `high`.
LONG CeilWithin(double value, LONG low, LONG high) {
  value = std::min<double>(std::max<double>(value, low), high);
  const auto whole = static_cast<LONG>(value);
  return whole + (whole < value);
}

/// The distances along a line, from where it is at `start` and growing by `slope`, that lie between
/// `low` and `high`.
std::pair<double, double> DistancesBetween(double start, double slope, double low, double high) {
  if (slope == 0) return {-HUGE_VAL, HUGE_VAL};
  const double a = (low - start) / slope, b = (high - start) / slope;
  return {std::min(a, b), std::max(a, b)};
}

}  // namespace

struct WideStroker::Oval {
  Spot At(double angle) const {
    return {centre.x + radius_x * std::cos(angle), centre.y - radius_y * std::sin(angle)};
  }

  Spot centre;
  double radius_x, radius_y;
};

WideStroker::WideStroker(const Surface& surface, const DrawState& state, PaintedRuns& painted)
    : surface_(surface),
      ink_(state.PenInk()),
      width_(state.pen.width),
      radius_(width_ / 2 + kSpread),
      shift_(state.pen.width % 2 == 0 ? kEvenShift : 0),
      dashes_(DashesOf(state.pen.style)),
      period_(width_ * std::accumulate(dashes_.begin(), dashes_.end(), 0)),
      painted_(state.pen.width >= kVeryWide ? &painted : nullptr) {
  painted_ ? painted.Begin(surface, ink_) : painted.Forget();
}

void WideStroker::Stroke(std::span<const POINT> points, bool closed) {
  phase_ = 0;
  POINT from = points.front();
  bool drawn = false;
  const auto line_to = [&](POINT to) {
    Segment(Centre(from.x, from.y), Centre(to.x, to.y));
    from = to;
    drawn = true;
  };
  for (const POINT to : points) {
    if (to != from) line_to(to);
  }
  if (!drawn || (closed && from != points.front())) line_to(points.front());
}

void WideStroker::StrokeEllipse(const RECT& box) {
  const double radius_x = (Width(box) - 1) / 2.0, radius_y = (Height(box) - 1) / 2.0;
  const Oval oval{Centre(box.left + radius_x, box.top + radius_y), radius_x, radius_y};
  constexpr double kQuarter = std::numbers::pi / 2;
  phase_ = 0;
  for (int quarter = 0; quarter < 4; ++quarter) {
    const double begin = quarter * kQuarter, end = begin + kQuarter;
    Arc(oval, begin, oval.At(begin), end, oval.At(end));
  }
}

/// Whether the pen, anywhere in the rectangle with these corners, misses the clip rectangle.
bool WideStroker::IsOutOfReach(Spot a, Spot b) const {
  const RECT& clip = surface_.clip();
  return (painted_ && painted_->IsAllPainted()) || std::max(a.x, b.x) + radius_ < clip.left ||
         std::min(a.x, b.x) - radius_ > clip.right || std::max(a.y, b.y) + radius_ < clip.top ||
         std::min(a.y, b.y) - radius_ > clip.bottom;
}

/// Halves an arc within one quarter until its chord will do, or it cannot be seen.
void WideStroker::Arc(const Oval& oval, double begin, Spot from, double end, Spot to) {
  const double tolerance = 0.1 + width_ / 4096;
  const double bulge = std::max(oval.radius_x, oval.radius_y) * (end - begin) * (end - begin) / 8;
  if (bulge <= tolerance || IsOutOfReach(from, to)) return Segment(from, to);
  const double half = (begin + end) / 2;
  const Spot middle = oval.At(half);
  Arc(oval, begin, from, half, middle);
  Arc(oval, half, middle, end, to);
}

void WideStroker::Segment(Spot from, Spot to) {
  dashes_.empty() ? Capsule(from, to) : DashedSegment(from, to);
}

void WideStroker::DashedSegment(Spot from, Spot to) {
  const double dx = to.x - from.x, dy = to.y - from.y, length = std::sqrt(dx * dx + dy * dy);
  const double phase = phase_;
  phase_ += length;
  if (phase_ >= period_) phase_ = std::fmod(phase_, period_);
  if (IsOutOfReach(from, to)) return;

  const Spot unit = length > 0 ? Spot{dx / length, dy / length} : Spot{0, 0};
  const auto at = [&](double distance) {
    return Spot{from.x + unit.x * distance, from.y + unit.y * distance};
  };
  const RECT& clip = surface_.clip();
  const auto in_x = DistancesBetween(from.x, unit.x, clip.left - radius_, clip.right + radius_);
  const auto in_y = DistancesBetween(from.y, unit.y, clip.top - radius_, clip.bottom + radius_);
  const double first = std::max({0.0, in_x.first, in_y.first});
  const double last = std::min({length, in_x.second, in_y.second});
  if (first > last) return;

  // The two caps take one width of a dash's length.
  double start = std::floor((phase + first) / period_) * period_ - phase;
  for (std::size_t i = 0; start <= last; i = (i + 2) % dashes_.size()) {
    const double stop = start + (dashes_[i] - 1) * width_;
    if (stop >= first) Capsule(at(std::max(start, first)), at(std::min(stop, last)));
    start += (dashes_[i] + dashes_[i + 1]) * width_;
  }
}

void WideStroker::Capsule(Spot a, Spot b) {
  if (IsOutOfReach(a, b) || (painted_ && SettleFromAfar(a, b))) return;
  if (a.y > b.y) std::swap(a, b);
  const double radius = radius_;
  const double dx = b.x - a.x, dy = b.y - a.y, length = std::sqrt(dx * dx + dy * dy);
  const double slope = dy > 0 ? dx / dy : 0, scale = length > 0 ? radius / length : 0;
  const Spot to_right_side{dy * scale, -dx * scale};

  // Going down, either side follows the cap of `a`, then a straight line, then the cap of `b`.
  const auto side_at = [&](double y, double side) {
    const double abreast = y - side * to_right_side.y;
    if (abreast >= a.y && abreast < b.y) {
      return a.x + side * to_right_side.x + (abreast - a.y) * slope;
    }
    const Spot& cap = abreast < a.y ? a : b;
    return cap.x + side * std::sqrt(std::max(0.0, (radius - (y - cap.y)) * (radius + (y - cap.y))));
  };

  const RECT clip = surface_.clip();
  const auto span_at = [&](LONG y) {
    return Span{CeilWithin(side_at(y, -1), clip.left, clip.right),
                CeilWithin(side_at(y, 1), clip.left, clip.right)};
  };
  const LONG top = CeilWithin(a.y - radius, clip.top, clip.bottom);
  const LONG bottom = CeilWithin(b.y + radius, clip.top, clip.bottom);
  if (!painted_) {
    for (LONG y = top; y < bottom; ++y) {
      const Span span = span_at(y);
      if (span.left < span.right) ink_.Fill(surface_.At(span.left, y), span.right - span.left);
    }
    return;
  }

  // A side is convex, so in a band of rows it reaches farthest in its first or last row, or where
  // a cap does; a pixel more covers the rounding.
  const Spot& leftmost = a.x <= b.x ? a : b;
  const Spot& rightmost = a.x <= b.x ? b : a;
  const auto widened = [&](double left, double right) {
    return Span{CeilWithin(left - 1, clip.left, clip.right),
                CeilWithin(right + 1, clip.left, clip.right)};
  };
  const auto reach = [&](LONG first, LONG last) {
    double left = std::min(side_at(first, -1), side_at(last, -1));
    double right = std::max(side_at(first, 1), side_at(last, 1));
    if (leftmost.y >= first && leftmost.y <= last) left = leftmost.x - radius;
    if (rightmost.y >= first && rightmost.y <= last) right = rightmost.x + radius;
    return widened(left, right);
  };
  // Its box will do where whole rows are painted.
  const Span box = widened(leftmost.x - radius, rightmost.x + radius);
  // From the largest groups of rows down to single rows, a group is passed over when each of its
  // rows has painted all that the capsule reaches there.
  const auto paint_rows = [&](const auto& self, int level, LONG y, LONG end, Span within) -> void {
    while (y < end) {
      if (level < 0) {
        if (!painted_->HasPainted(y, within)) {
          if (const Span span = span_at(y); span.left < span.right) painted_->Paint(y, span);
        }
        ++y;
        continue;
      }
      const LONG group_end = std::min(painted_->GroupEnd(level, y), end);
      if (!painted_->HasPainted(level, y, box)) {
        const Span reached = reach(y, group_end - 1);
        if (!painted_->HasPainted(level, y, reached)) self(self, level - 1, y, group_end, reached);
      }
      y = group_end;
    }
  };
  paint_rows(paint_rows, PaintedRuns::kLevels - 1, top, bottom, box);
}

/// Deals with a capsule that plainly covers all of the clip rectangle, or none of it.
bool WideStroker::SettleFromAfar(Spot a, Spot b) {
  const RECT& clip = surface_.clip();
  const double half_width = Width(clip) / 2.0, half_height = Height(clip) / 2.0;
  const double x = clip.left + half_width - a.x, y = clip.top + half_height - a.y;
  const double dx = b.x - a.x, dy = b.y - a.y, squared = dx * dx + dy * dy;
  const double nearest = squared > 0 ? std::clamp((x * dx + y * dy) / squared, 0.0, 1.0) : 0;
  const double distance = std::hypot(x - nearest * dx, y - nearest * dy);
  if (std::abs(distance - radius_) <= std::hypot(half_width, half_height) + 1) return false;
  if (distance < radius_) painted_->PaintAll();
  return true;
}

}  // namespace orvane
