#pragma once

#include <span>

#include "labels/line_piece_generator.h"

namespace orvane {

/// Proposes places for a text that runs along a line, one to each visible piece.
///
/// The text stands on the straight segment nearest to the piece's middle that is longer than the
/// text. A winding piece has none; there the text follows the chord of the piece's middle stretch.
/// It always reads from left to right, and reserves the upright box around its turned one.
class CAlongLineLabelGenerator : public CLinePieceGenerator {
 public:
  using CLinePieceGenerator::CLinePieceGenerator;

  /// `gap` is the distance kept from the ends of the segment, `lift` that between the line and the
  /// bottom of the text. A piece shorter than the text is labelled only when it is `forced`, and
  /// then only when it is more than two fifths as long.
  CLabelCandidates MakeCandidates(std::span<const POINT> line, SIZE size, int gap, int lift,
                                  bool forced);

 private:
  LabelCandidate TurnBox(DPoint centre, DPoint direction, SIZE size, int lift) const;
};

}  // namespace orvane
