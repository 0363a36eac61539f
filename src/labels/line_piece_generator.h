#pragma once

#include <optional>
#include <span>

#include "labels/label_candidates.h"
#include "labels/label_clipper.h"
#include "labels/measured_line.h"

namespace orvane {

/// What the generators of line labels share: they cut a line at the borders of the view and
/// propose at most one place for each visible piece. The buffers are reused from line to line.
class CLinePieceGenerator {
 public:
  /// `clip` includes all four of its borders.
  explicit CLinePieceGenerator(const RECT& clip) : clipper_(clip) {}

  void SetMargin(int margin) { margin_ = margin; }

 protected:
  /// Gathers what `propose(const CMeasuredLine&)` answers for each visible piece that has a length.
  template <class Propose>
  CLabelCandidates ForEachPiece(std::span<const POINT> line, Propose propose) {
    CLabelCandidates candidates;
    clipper_.BeginLine(line);
    while (!candidates.IsFull()) {
      const std::span<const POINT> points = clipper_.NextPiece();
      if (points.empty()) break;
      piece_.Measure(points);
      if (piece_.Length() == 0) continue;
      if (const std::optional<LabelCandidate> candidate = propose(piece_)) {
        candidates.Add(*candidate);
      }
    }
    return candidates;
  }

  /// The pixel that a position falls on.
  static LONG ToPixel(double position) { return Saturate(position + 0.5); }

  int margin() const { return margin_; }

 private:
  CLabelClipper clipper_;
  CMeasuredLine piece_;
  int margin_ = 0;
};

}  // namespace orvane
