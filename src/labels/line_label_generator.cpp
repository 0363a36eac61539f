/*
 * Centres an upright box on the point halfway along each piece, measured along its bends and not
 * straight between its ends.
 */
#include "labels/line_label_generator.h"

namespace orvane {
namespace {

DPoint MiddleOf(const CMeasuredLine& piece) {
  const double half = piece.Length() / 2;
  const std::size_t segment = piece.SegmentAt(half);
  // Never divides by zero: the piece has a length, so the segment found starts at or before `half`
  // and ends beyond it. For (0,0), (10,0), (10,30), `half` is 20, the segment is 1 and the share
  // 10/30, which gives (10,10).
  const double share = (half - piece.DistanceTo(segment)) / piece.SegmentLength(segment);
  const DPoint from = piece.Vertex(segment), to = piece.Vertex(segment + 1);
  return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
}

}  // namespace

CLabelCandidates CLineLabelGenerator::MakeCandidates(std::span<const POINT> line, SIZE size,
                                                     bool forced) {
  return ForEachPiece(line, [&](const CMeasuredLine& piece) -> std::optional<LabelCandidate> {
    if (piece.Length() <= size.cx && !forced) return std::nullopt;
    const DPoint middle = MiddleOf(piece);
    const POINT anchor{ToPixel(middle.x - size.cx * 0.5), ToPixel(middle.y - size.cy * 0.5)};
    return LabelCandidate::Upright(anchor, size, margin());
  });
}

}  // namespace orvane
