#include "geometry/poly_clipper.h"

#include <algorithm>
#include <utility>

#include "platform/system/rect.h"

namespace orvane {
namespace {

/// a x b / c, halves rounded away from zero.
std::int64_t MulDivRound(double a, double b, double c) {
  const double quotient = a * b / c;
  return static_cast<std::int64_t>(quotient + (quotient >= 0 ? 0.5 : -0.5));
}

/// -1, 0 or 1 each way: before the rectangle, strictly within its span, or after it.
struct Zone {
  int column, row;

  bool IsCorner() const { return column != 0 && row != 0; }
  friend bool operator==(Zone, Zone) = default;
};

Zone ZoneOf(POINT point, const RECT& rect) {
  return {(point.x >= rect.right) - (point.x <= rect.left),
          (point.y >= rect.bottom) - (point.y <= rect.top)};
}

/// Two parallel borders, at `low` and `high` of the coordinate `kAlong`.
template <LONG POINT::*kAlong, LONG POINT::*kAcross>
struct Band {
  LONG low, high;

  bool Holds(POINT point) const { return low < point.*kAlong && point.*kAlong < high; }

  /// Cuts a segment at the borders, and tells `stretch` for each piece in turn where it ends and
  /// whether it runs between them.
  void Split(POINT from, POINT to, const auto& stretch) const {
    const LONG start = from.*kAlong, end = to.*kAlong;
    if (start == end) return stretch(to, Holds(to));

    const bool rising = start < end;
    const auto before = [rising](LONG a, LONG b) { return rising ? a < b : a > b; };
    const LONG entry = rising ? low : high, exit = rising ? high : low;
    if (!before(entry, end)) return stretch(to, false);
    if (before(start, entry)) stretch(Crossing(from, to, entry), false);
    if (!before(exit, end)) return stretch(to, true);
    if (before(start, exit)) stretch(Crossing(from, to, exit), true);
    stretch(to, false);
  }

  static POINT Crossing(POINT from, POINT to, LONG border) {
    const double along = from.*kAlong, across = from.*kAcross;
    POINT crossing;
    crossing.*kAlong = border;
    crossing.*kAcross = Saturate(
        from.*kAcross + MulDivRound(to.*kAcross - across, border - along, to.*kAlong - along));
    return crossing;
  }
};

}  // namespace

std::optional<std::span<POINT>> CPolyClipper::Clip(std::span<const POINT> points, bool closed) {
  if (IsRectEmpty(clip_) || points.size() < 2) return std::nullopt;
  output_.clear();
  output_.push_back(Project(points.front()));
  Zone zone = ZoneOf(points.front(), clip_);
  for (std::size_t i = 1; i < points.size(); ++i) {
    // Nearly every segment stays within one zone, and needs no cutting.
    const Zone previous = std::exchange(zone, ZoneOf(points[i], clip_));
    if (zone != previous) {
      ClipSegment(points[i - 1], points[i]);
    } else if (!zone.IsCorner()) {
      output_.push_back(Project(points[i]));
    }
  }
  if (closed) ClipSegment(points.back(), points.front());
  return output_;
}

void CPolyClipper::ClipSegment(POINT from, POINT to) {
  const Band<&POINT::x, &POINT::y> columns{clip_.left, clip_.right};
  const Band<&POINT::y, &POINT::x> rows{clip_.top, clip_.bottom};
  POINT start = from;
  columns.Split(from, to, [&](POINT column_end, bool in_middle_column) {
    rows.Split(start, column_end, [&](POINT end, bool in_middle_row) {
      if (in_middle_column || in_middle_row) output_.push_back(Project(end));
    });
    start = column_end;
  });
}

POINT CPolyClipper::Project(POINT point) const {
  return {std::clamp(point.x, clip_.left, clip_.right),
          std::clamp(point.y, clip_.top, clip_.bottom)};
}

}  // namespace orvane
