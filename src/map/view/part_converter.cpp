#include "map/view/part_converter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

namespace orvane {
namespace {

constexpr double kReach = DeviceTransform::kReach;

/// With an origin below this, a pixel within reach can be worked out in 64-bit integers.
constexpr double kFarthestOrigin = 0x1p61;

/// A sum of `kProducts` products, rounded once. Each product and each partial sum is split into
/// its rounded value and the error of that rounding, so nothing is lost until the end. Its parts do
/// not overlap and grow in magnitude, which makes their plain sum, smallest first, all but exact.
/// Each product adds two terms and each term at most one part, so the products, all given at once,
/// bound the parts.
template <std::size_t kProducts>
class CExactSum {
 public:
  struct Product {
    double a, b;
  };

  explicit CExactSum(const std::array<Product, kProducts>& products) {
    for (const auto [a, b] : products) {
      const double product = a * b;
      Add(product);
      Add(std::fma(a, b, -product));
    }
  }

  double Value() const {
    double value = 0;
    for (const double part : std::span(parts_).first(count_)) value += part;
    return value;
  }

 private:
  void Add(double value) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count_; ++i) {
      const double sum = value + parts_[i];
      const double error = TwoSumError(value, parts_[i], sum);
      value = sum;
      if (error != 0) parts_[kept++] = error;
    }
    parts_[kept] = value;
    count_ = kept + 1;
  }

  static double TwoSumError(double a, double b, double sum) {
    const double b_part = sum - a;
    return (a - (sum - b_part)) + (b - b_part);
  }

  std::array<double, 2 * kProducts> parts_{};
  std::size_t count_ = 0;
};

/// The other coordinate of the point where the line from `inside` to `beyond` crosses the border
/// at `border` on `axis`. The ends may lie so far off that their difference keeps none of the
/// pixels between them, so the crossing is worked out from the ends themselves:
/// (inside (beyond - border) + beyond (border - inside)) / (beyond - inside), on the other axis
/// above and on `axis` below.
double CrossingAt(double border, DPoint inside, DPoint beyond, double DPoint::*axis,
                  double DPoint::*other) {
  // Halving all coordinates alike keeps the products finite and changes no digit.
  const double largest = std::max({std::abs(inside.x), std::abs(inside.y), std::abs(beyond.x),
                                   std::abs(beyond.y), std::abs(border)});
  const int shrink = largest > 0x1p500 ? 600 : 0;
  const auto scaled = [&](double value) { return std::ldexp(value, -shrink); };
  const double c = scaled(border), a_in = scaled(inside.*axis), a_out = scaled(beyond.*axis);
  const double o_in = scaled(inside.*other), o_out = scaled(beyond.*other);

  // The differences are sums of two terms each, which the products take one at a time.
  const CExactSum<4> numerator({{{o_in, a_out}, {-o_in, c}, {o_out, c}, {-o_out, a_in}}});
  return std::ldexp(numerator.Value() / (a_out - a_in), shrink);
}

}  // namespace

std::span<POINT> CPartConverter::ConvertPoints(std::span<const DPoint> points) {
  const std::span<POINT> pixels = pixels_.GetBuffer(points.size());
  std::size_t count = 0;
  for (const DPoint& point : points) {
    if (IsFinite(point)) pixels[count++] = transform_.ToDevice(point);
  }
  return pixels.first(count);
}

std::span<POINT> CPartConverter::ConvertChain(std::span<const DPoint> points, bool closed) {
  const auto [scale, origin] = transform_;
  if (std::abs(origin.x) + std::abs(origin.y) > kFarthestOrigin) {
    return ConvertFarChain(points, closed);
  }
  const auto origin_x = static_cast<std::int64_t>(origin.x);
  const auto origin_y = static_cast<std::int64_t>(origin.y);

  const std::span<POINT> pixels = pixels_.GetBuffer(points.size());
  std::size_t count = 0;
  POINT previous{std::numeric_limits<LONG>::max(), 0};  // Beyond the reach, so equal to none.
  for (const DPoint& point : points) {
    const double x = point.x * scale.x, y = point.y * scale.y;
    if (!(std::abs(x + origin.x) + std::abs(y + origin.y) < kReach)) [[unlikely]] {
      return ConvertFarChain(points, closed);
    }
    const POINT pixel{static_cast<LONG>(static_cast<std::int64_t>(x) + origin_x),
                      static_cast<LONG>(static_cast<std::int64_t>(y) + origin_y)};
    // Always stored and sometimes counted: whether a point repeats cannot be predicted.
    pixels[count] = pixel;
    count += ((pixel.x ^ previous.x) | (pixel.y ^ previous.y)) != 0;
    previous = pixel;
  }
  return pixels.first(count);
}

std::span<POINT> CPartConverter::ConvertFarChain(std::span<const DPoint> points, bool closed) {
  far_.clear();
  for (const DPoint& point : points) {
    if (const DPoint pixel = transform_.Apply(point); IsFinite(pixel)) far_.push_back(pixel);
  }
  for (const auto axis : {&DPoint::x, &DPoint::y}) {
    for (const double sign : {1, -1}) CutAtBorder(axis, sign, closed);
  }
  const std::span<POINT> pixels = pixels_.GetBuffer(far_.size());
  std::ranges::transform(far_, pixels.begin(), [](DPoint pixel) {
    return POINT{DeviceTransform::Narrow(std::round(pixel.x)),
                 DeviceTransform::Narrow(std::round(pixel.y))};
  });
  return {pixels.begin(), std::unique(pixels.begin(), pixels.end())};
}

/// Replaces what lies beyond one side of the square by a stretch along that side.
void CPartConverter::CutAtBorder(double DPoint::*axis, double sign, bool closed) {
  const auto is_beyond = [&](DPoint point) { return sign * point.*axis > kReach; };
  const auto other = axis == &DPoint::x ? &DPoint::y : &DPoint::x;
  const auto crossing = [&](DPoint inside, DPoint beyond) {
    DPoint point;
    point.*axis = sign * kReach;
    point.*other = CrossingAt(sign * kReach, inside, beyond, axis, other);
    return point;
  };
  cut_.clear();
  for (std::size_t i = 0; i < far_.size(); ++i) {
    const DPoint point = far_[i];
    const DPoint next = i + 1 < far_.size() ? far_[i + 1] : closed ? far_[0] : point;
    if (!is_beyond(point)) cut_.push_back(point);
    if (is_beyond(point) == is_beyond(next)) continue;
    cut_.push_back(is_beyond(next) ? crossing(point, next) : crossing(next, point));
  }
  std::swap(far_, cut_);
}

}  // namespace orvane
