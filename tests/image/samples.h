#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "image/mem_output_stream.h"
#include "platform/gdi/bitmap.h"

namespace orvane::test {

/// A picture whose pixels `color_at(x, y)` gives, row by row from the top.
Bitmap Paint(LONG width, LONG height, auto color_at) {
  Bitmap picture = Bitmap::Create(width, height).value();
  for (LONG y = 0; y < height; ++y) {
    for (LONG x = 0; x < width; ++x) picture.SetPixel(x, y, color_at(x, y));
  }
  return picture;
}

/// Random colours that have no bits outside `mask`.
inline Bitmap Noise(LONG width, LONG height, COLORREF mask) {
  std::mt19937 random;
  return Paint(width, height, [&](LONG, LONG) { return static_cast<COLORREF>(random() & mask); });
}

inline std::string BytesOf(const CMemOutputStream& stream) {
  return {stream.bytes().begin(), stream.bytes().end()};
}

/// Whether no primary of any pixel differs by more than `tolerance`.
inline testing::AssertionResult LookAlike(const Bitmap& actual, const Bitmap& expected,
                                          int tolerance = 0) {
  if (actual.bounds() != expected.bounds()) return testing::AssertionFailure() << "sizes differ";
  for (LONG y = 0; y < actual.height(); ++y) {
    for (std::size_t i = 0; i < actual.Row(y).size(); ++i) {
      if (std::abs(actual.Row(y)[i] - expected.Row(y)[i]) > tolerance) {
        return testing::AssertionFailure() << "byte " << i << " of row " << y << " is "
                                           << +actual.Row(y)[i] << ", not " << +expected.Row(y)[i];
      }
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace orvane::test
