#pragma once

#include <cstdint>
#include <vector>

#include "platform/system/types.h"

namespace orvane {

/// The pixels of a glyph, measured from its origin on the baseline, y growing downwards.
struct GlyphImage {
  /// Neighbours in a row that the glyph covers equally.
  struct Run {
    std::int16_t x, y;
    BYTE length, coverage;
  };

  static constexpr BYTE kFullCoverage = 255;

  RECT bounds;
  std::vector<Run> runs;
};

}  // namespace orvane
