#pragma once

#include <span>

#include "labels/line_piece_generator.h"

namespace orvane {

/// Proposes places for a shield: an upright box on the middle of each visible piece of a line.
class CLineLabelGenerator : public CLinePieceGenerator {
 public:
  using CLinePieceGenerator::CLinePieceGenerator;

  /// A piece no longer than the shield is wide gets one only when it is `forced`.
  CLabelCandidates MakeCandidates(std::span<const POINT> line, SIZE size, bool forced);
};

}  // namespace orvane
