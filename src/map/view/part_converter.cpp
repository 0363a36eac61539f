#include "map/view/part_converter.h"

#include <cstdint>

namespace orvane {
namespace {

constexpr double kReach = DeviceTransform::kReach;

/// With an origin below this, a pixel within reach can be worked out in 64-bit integers.
constexpr double kFarthestOrigin = 0x1p61;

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
  const auto crossing = [&](DPoint inside, DPoint beyond) {
    const double share = (sign * kReach - inside.*axis) / (beyond.*axis - inside.*axis);
    return DPoint{std::lerp(inside.x, beyond.x, share), std::lerp(inside.y, beyond.y, share)};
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
