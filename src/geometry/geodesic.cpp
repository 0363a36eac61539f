/*
 * Computes distances in metres over the earth, between two points on an ellipsoid or from an angle
 * on a sphere.
 */
#include "geometry/geodesic.h"

#include <cmath>

namespace orvane {
namespace {

constexpr double kEquatorialDiameter = 12756274;
constexpr double kFlattening = 0.003352813;
constexpr double kSphereDiameter = 12741994;
constexpr double kSphereHalfCircle = 20015077;

struct Squares {
  explicit Squares(double angle)
      : sin(std::sin(angle) * std::sin(angle)), cos(std::cos(angle) * std::cos(angle)) {}
  double sin, cos;
};

}  // namespace

double GeodesicDistance(DPoint a, DPoint b) {
  const double latitude_a = a.y * kRadiansPerDegree, latitude_b = b.y * kRadiansPerDegree;
  const Squares f((latitude_a + latitude_b) / 2);
  const Squares g((latitude_a - latitude_b) / 2);
  const Squares l((a.x * kRadiansPerDegree - b.x * kRadiansPerDegree) / 2);

  const double s = g.sin * l.cos + f.cos * l.sin;
  const double c = g.cos * l.cos + f.sin * l.sin;
  // Leaves before s is a divisor; at 0, omega would be 0 as well and r would be 0 / 0.
  if (a == b || std::fpclassify(s) == FP_SUBNORMAL || s == 0) return 0;

  // s and c add up to 1, as the squared sine and cosine of half the central angle, so omega times
  // the diameter is the arc.
  const double omega = std::atan(std::sqrt(s / c));
  const double r = 3 * std::sqrt(s * c) / omega;
  const double h1 = (r - 1) / (2 * c), h2 = (r + 1) / (2 * s);
  return kEquatorialDiameter * omega *
         (1 + kFlattening * (h1 * f.sin * g.cos - h2 * f.cos * g.sin));
}

double ArcDegreesToMetres(double degrees) {
  // 270 degrees make one half circle and a rest of 90, about 30,022,616 m together.
  const double half_circles = std::trunc(std::trunc(degrees) / 180);
  const double half_of_rest = (degrees - 180 * half_circles) * kRadiansPerDegree * 0.5;
  return kSphereHalfCircle * half_circles + kSphereDiameter * std::abs(half_of_rest);
}

}  // namespace orvane
