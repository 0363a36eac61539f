#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/system/types.h"

namespace orvane {

/// The axes of colour space, in the order of a pixel's bytes.
enum ColorAxis { kBlueAxis, kGreenAxis, kRedAxis };
inline constexpr std::array kColorAxes{kBlueAxis, kGreenAxis, kRedAxis};

/// A value from 0 to 255 on each axis.
using ColorPoint = std::array<int, kColorAxes.size()>;

/// How much a step along each axis counts to the eye.
inline constexpr ColorPoint kAxisWeights{1, 3, 2};

/// The colours that the quantiser does not tell apart: those that share the upper five bits of
/// blue, six of green and five of red. The number is those bits side by side.
using ColorCell = std::uint16_t;
inline constexpr std::size_t kColorCellCount = 1 << 16;

constexpr ColorCell CellOfPixel(const BYTE* pixel) {
  return static_cast<ColorCell>(pixel[kBlueAxis] >> 3 << 11 | pixel[kGreenAxis] >> 2 << 5 |
                                pixel[kRedAxis] >> 3);
}

constexpr ColorPoint CellCenter(ColorCell cell) {
  return {(cell >> 11) * 8 + 4, (cell >> 5 & 63) * 4 + 2, (cell & 31) * 8 + 4};
}

/// A cell that occurs in a picture.
struct CellCount {
  ColorCell cell;

  /// Stops at 65,535, so that a background cannot outweigh everything near it.
  std::uint16_t pixels;
};

}  // namespace orvane
