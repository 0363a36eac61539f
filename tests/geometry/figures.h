/*
 * Builds geometries from plain lists of points and turns them back into such lists, so that tests
 * can write shapes as literals and compare them. The short makers go through MakeFigure, while
 * Square and Hole supply rings for Area.
 */
#pragma once

#include <gmock/gmock.h>

#include <limits>
#include <vector>

#include "geometry/point_set_geometry.h"

// Geometries for the tests of this folder.

namespace orvane {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DPoint.
inline void PrintTo(DPoint point, std::ostream* out) {
  *out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace orvane

namespace orvane::test {

using Chain = std::vector<DPoint>;
using Figure = ComPtr<CPointSetGeometry>;

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Hands the parts on in order and as they stand, so open rings, empty parts and a null shape with
// points can be made too.
inline Figure MakeFigure(ShapeType type, const std::vector<Chain>& parts) {
  auto figure = MakeRef<CPointSetGeometry>(type);
  for (const Chain& part : parts) figure->AddPart(part);
  return figure;
}

inline Figure Dot(double x, double y) { return MakeFigure(mcPointShape, {{{x, y}}}); }
// Puts the points into a single part; several parts need MakeFigure.
inline Figure Dots(const Chain& points) { return MakeFigure(mcMultiPointShape, {points}); }
inline Figure Line(const Chain& line) { return MakeFigure(mcLineShape, {line}); }
inline Figure Lines(const std::vector<Chain>& lines) { return MakeFigure(mcLineShape, lines); }
inline Figure Area(const std::vector<Chain>& rings) { return MakeFigure(mcPolygonShape, rings); }

/// A closed, clockwise ring from (low, low) to (high, high).
inline Chain Square(double low, double high) {
  return {{low, low}, {low, high}, {high, high}, {high, low}, {low, low}};
}

/// The same, counter-clockwise.
inline Chain Hole(double low, double high) {
  const Chain ring = Square(low, high);
  return {ring.rbegin(), ring.rend()};
}

// Copies the points, so the result may outlive the geometry.
inline std::vector<Chain> PartsOf(const IGeometry& geometry) {
  std::vector<Chain> parts;
  geometry.ForEachPart([&](auto part) { parts.emplace_back(part.begin(), part.end()); });
  return parts;
}

}  // namespace orvane::test
