/*
 * Walks segments pixel by pixel with an integer error term. `Stroke` sends a solid opaque pen to
 * `StrokeSolid`, which paints wholly visible segments with `PutSegment` and hands the others to
 * `Segment`; other pens use `Segment` throughout, which clips and carries the dash pattern on in
 * `phase_`. Both routines must choose the same pixels, or a line would change shape when the clip
 * rectangle cuts it.
 */
#include "platform/gdi/raster/thin_stroker.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "platform/system/rect.h"

namespace orvane {
namespace {

/// A segment's progress along one axis, and the coordinates that are visible on that axis.
struct Axis {
  // The visible steps run from `visible_begin` to before `visible_end`. Going backwards the clip
  // bounds trade places, and the + 1 keeps the range half-open: from 10 to 2 with a clip of 0 to 8
  // gives 3 and 11, as step 3 is at 7 and step 10 at 0.
  Axis(LONG from, LONG to, LONG clip_begin, LONG clip_end)
      : start(from),
        direction(to < from ? -1 : 1),
        length(std::abs(std::int64_t{to} - from)),
        visible_begin(to < from ? start - clip_end + 1 : clip_begin - start),
        visible_end(to < from ? start - clip_begin + 1 : clip_end - start) {}

  std::int64_t After(std::int64_t steps) const { return start + direction * steps; }

  std::int64_t start, direction, length;
  /// In steps from the start.
  std::int64_t visible_begin, visible_end;
};

/// Where the error term starts, out of twice the longer length: halfway, less one where a tie must
/// not take the step across.
constexpr std::int64_t StartingError(std::int64_t longer_length, bool crosses_to_greater) {
  // With lengths 4 and 2, step 1 is a tie: 4 + 4 reaches 8 and crosses to the smaller coordinate,
  // while 3 + 4 falls short and stays on it.
  return longer_length - crosses_to_greater;
}

/// Paints a visible segment that starts at `pixel`; that one even when the segment has no length.
void PutSegment(BYTE* pixel, LONG dx, LONG dy, std::ptrdiff_t step_down, Ink ink) {
  ink.Put(pixel);
  if ((std::abs(dx) | std::abs(dy)) <= 1) return;
  const bool steep = std::abs(dy) > std::abs(dx);
  const std::ptrdiff_t step_x = dx < 0 ? -Surface::kStepRight : Surface::kStepRight;
  const std::ptrdiff_t step_y = dy < 0 ? -step_down : step_down;
  const std::ptrdiff_t along = steep ? step_y : step_x, across = steep ? step_x : step_y;
  const std::int64_t longer = std::abs(steep ? dy : dx), shorter = std::abs(steep ? dx : dy);
  std::int64_t error = StartingError(longer, (steep ? dx : dy) > 0);
  for (std::int64_t step = 1; step < longer; ++step) {
    error += 2 * shorter;
    // All ones when this step crosses, otherwise 0, so the masks below keep or drop a whole step
    // without a branch.
    const std::int64_t carry = -std::int64_t{error >= 2 * longer};
    error -= 2 * longer & carry;
    pixel += along + (across & carry);
    ink.Put(pixel);
  }
}

}  // namespace

ThinStroker::ThinStroker(const Surface& surface, const DrawState& state)
    : surface_(surface),
      ink_(state.PenInk()),
      gap_(state.GapInk()),
      dashes_(DashesOf(state.pen.style)) {}

ThinStroker::Dashes ThinStroker::DashesOf(PenStyle style) {
  constexpr auto kPattern = [](std::initializer_list<DWORD> dashes_and_gaps) {
    Dashes dashes{0, 0};
    bool drawn = true;
    for (const DWORD length : dashes_and_gaps) {
      // Bit 0 is the first pixel, and the whole pattern must fit in 32 bits. {3, 3} gives the bits
      // 0x7 and a period of 6.
      if (drawn) dashes.bits |= ((1u << length) - 1) << dashes.period;
      dashes.period += length;
      drawn = !drawn;
    }
    return dashes;
  };
  // The style is the index, so the order here must follow the values of `PenStyle`.
  static constexpr std::array kPatterns{kPattern({1}), kPattern({18, 6}), kPattern({3, 3}),
                                        kPattern({9, 6, 3, 6}), kPattern({9, 3, 3, 3, 3, 3})};
  return kPatterns[style];
}

void ThinStroker::Stroke(std::span<const POINT> points, bool closed) {
  // `StrokeSolid` may paint a repeated point twice, so it is kept for opaque ink.
  if (dashes_.period == 1 && ink_.IsOpaque()) return StrokeSolid(points, closed);
  phase_ = 0;
  for (std::size_t i = 1; i < points.size(); ++i) Segment(points[i - 1], points[i]);
  if (closed) Segment(points.back(), points.front());
}

void ThinStroker::StrokeSolid(std::span<const POINT> points, bool closed) {
  // Without the repeats of the end point, each point that is left starts a segment with a length
  // or repeats one that does, and so is painted.
  const POINT end = closed ? points.front() : points.back();
  while (!points.empty() && points.back() == end) points = points.first(points.size() - 1);

  const Surface surface = surface_;
  const Ink ink = ink_;
  POINT to = end;
  bool to_is_visible = PtInRect(surface.clip(), to);
  for (std::size_t i = points.size(); i-- > 0;) {
    const POINT from = points[i];
    const bool from_is_visible = PtInRect(surface.clip(), from);
    // A rectangle that holds both ends holds every pixel between them.
    if (from_is_visible && to_is_visible) {
      PutSegment(surface.At(from.x, from.y), to.x - from.x, to.y - from.y, surface.step_down(),
                 ink);
    } else {
      Segment(from, to);
    }
    to = from;
    to_is_visible = from_is_visible;
  }
}

DWORD ThinStroker::PhaseAfter(std::int64_t pixels) const {
  const std::int64_t phase = phase_ + pixels;
  return static_cast<DWORD>(phase < dashes_.period ? phase : phase % dashes_.period);
}

void ThinStroker::Segment(POINT from, POINT to) {
  if (from == to) return;
  const RECT& clip = surface_.clip();
  Axis along(from.x, to.x, clip.left, clip.right), across(from.y, to.y, clip.top, clip.bottom);
  const bool steep = across.length > along.length;
  if (steep) std::swap(along, across);

  const std::int64_t first = std::max<std::int64_t>(along.visible_begin, 0);
  const std::int64_t end = std::min(along.visible_end, along.length);
  // `PhaseAfter` reads `phase_`, so the phase on entry is taken before `phase_` moves past the
  // segment. It moves even if nothing is visible, which keeps later dashes in place. With a period
  // of 24 and `phase_` at 20, entering at step 10 starts at phase 6.
  DWORD phase = PhaseAfter(first);
  phase_ = PhaseAfter(along.length);
  if (first >= end || across.visible_begin > across.length || across.visible_end <= 0) return;

  std::int64_t crossed = 0, error = StartingError(along.length, across.direction > 0);
  if (first > 0) {
    // The product of two lengths of up to 32 bits can need all 64, hence unsigned. With lengths 10
    // and 4, entering at step 7 gives 28: 2 crossed and 16 more error, which the loop's first test
    // turns into a third crossing.
    const std::uint64_t skipped = static_cast<std::uint64_t>(first) * across.length;
    crossed = static_cast<std::int64_t>(skipped / along.length);
    error += 2 * static_cast<std::int64_t>(skipped % along.length);
  }
  for (std::int64_t step = first; step < end; ++step, error += 2 * across.length) {
    if (error >= 2 * along.length) {
      error -= 2 * along.length;
      ++crossed;
    }
    // `crossed` never falls, so nothing further on can be visible.
    if (crossed >= across.visible_end) break;
    if (crossed >= across.visible_begin) {
      const std::int64_t a = along.After(step), b = across.After(crossed);
      (dashes_.bits >> phase & 1 ? ink_ : gap_)
          .Apply(steep ? surface_.At(b, a) : surface_.At(a, b));
    }
    if (++phase == dashes_.period) phase = 0;
  }
}

}  // namespace orvane
