#pragma once

#include "labels/label_candidates.h"

namespace orvane {

/// Proposes the eight places around a point: upper right, lower right, upper left, lower left,
/// above, below, right and left.
class CPointLabelGenerator {
 public:
  void SetMargin(int margin) { margin_ = margin; }

  /// `offset` is the distance kept from the point, across and down.
  CLabelCandidates MakeCandidates(POINT point, SIZE size, POINT offset) const;

 private:
  int margin_ = 0;
};

}  // namespace orvane
