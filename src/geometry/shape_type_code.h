#pragma once

#include "geometry/geometry.h"

// The shape-type codes of shapefile records and headers.

namespace orvane {

inline constexpr LONG kShpPoint = 1;
inline constexpr LONG kShpPolyline = 3;
inline constexpr LONG kShpPolygon = 5;
inline constexpr LONG kShpMultiPoint = 8;

/// `kNullShape` for every code that cannot be drawn.
constexpr ShapeType ShpTypeToShapeType(LONG code) {
  // Ten more is the same with Z values, twenty more with M values.
  constexpr LONG kVariantStep = 10, kVariants = 3;
  switch (code < kVariants * kVariantStep ? code % kVariantStep : 0) {
    case kShpPoint:
      return mcPointShape;
    case kShpPolyline:
      return mcLineShape;
    case kShpPolygon:
      return mcPolygonShape;
    case kShpMultiPoint:
      return mcMultiPointShape;
    default:
      return kNullShape;
  }
}

/// The code without Z or M; that of a point for a type that has none.
constexpr LONG ShapeTypeToShpType(ShapeType type) {
  if (type == mcLineShape) return kShpPolyline;
  if (type == mcPolygonShape) return kShpPolygon;
  return type == mcMultiPointShape ? kShpMultiPoint : kShpPoint;
}

}  // namespace orvane
