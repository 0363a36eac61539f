#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/system/types.h"

namespace orvane {

/// A turn counter-clockwise on the screen.
class Rotation {
 public:
  /// In whole pixels, y growing downwards.
  struct Offset {
    std::int64_t x, y;
  };

  static constexpr LONG kFullTurn = 3600;

  explicit Rotation(LONG tenths_of_a_degree)
      : angle_((tenths_of_a_degree % kFullTurn + kFullTurn) % kFullTurn) {
    if (angle_ == 0) return;
    const double radians = angle_ * (2 * std::numbers::pi / kFullTurn);
    cos_ = std::cos(radians);
    sin_ = std::sin(radians);
  }

  /// From 0 to below a full turn.
  LONG angle() const { return angle_; }
  double cos() const { return cos_; }
  double sin() const { return sin_; }

  /// Whether rows and columns of pixels are turned into rows and columns.
  bool IsSquare() const { return angle_ % (kFullTurn / 4) == 0; }

  Offset Apply(Offset upright) const {
    if (angle_ == 0) return upright;
    const auto x = static_cast<double>(upright.x), y = static_cast<double>(upright.y);
    return {Round(x * cos_ + y * sin_), Round(y * cos_ - x * sin_)};
  }

 private:
  static std::int64_t Round(double value) {
    return static_cast<std::int64_t>(value + std::copysign(0.5, value));
  }

  LONG angle_;
  double cos_ = 1;
  double sin_ = 0;
};

}  // namespace orvane
