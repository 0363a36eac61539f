#pragma once

#include <span>

#include "geometry/drect.h"
#include "platform/com/unknown.h"
#include "typelib/enumerations.h"

namespace orvane {

/// The type of a record that holds no shape, or one of a kind that cannot be drawn.
inline constexpr ShapeType kNullShape{-1};

constexpr bool IsValidShapeType(LONG type) {
  return type >= mcPointShape && type <= mcMultiPointShape;
}

constexpr bool IsPointType(ShapeType type) {
  return type == mcPointShape || type == mcMultiPointShape;
}

inline constexpr IID IID_IGeometry = Guid("{14D5FE99-0DF4-4760-83CD-2E84C7820061}");

/// The private interface through which anything shape-like shows its geometry: a type, an extent
/// and parts, each a run of points. A polygon's parts are its rings, closed by their data.
struct IGeometry : IUnknown {
  static constexpr IID kIid = IID_IGeometry;

  virtual ShapeType GetShapeType() const = 0;
  virtual BOOL GetExtent(DRect* extent) const = 0;

  /// The centre of the extent.
  virtual BOOL GetCenter(DPoint* center) const;

  virtual UINT GetPartCount() const = 0;
  virtual BOOL GetPartPointCount(UINT part, UINT* count) const = 0;
  virtual BOOL GetPointCount(UINT* count) const = 0;
  virtual const DPoint* GetPartPoints(UINT part) const = 0;

  /// Copies up to `most` of the points of all parts, from `first` on. False when there is no
  /// such point.
  virtual BOOL CopyPoints(UINT first, DPoint* buffer, UINT most, UINT* copied) const;

  /// Replaces the stored extent; the points stay.
  virtual void SetExtent(const DRect* extent) = 0;

  /// Empty when the geometry has none.
  DRect Extent() const {
    DRect extent;
    return GetExtent(&extent) ? extent : DRect{};
  }

  UINT PointCount() const {
    UINT count = 0;
    return GetPointCount(&count) ? count : 0;
  }

  /// No points when there is no such part.
  std::span<const DPoint> Part(UINT part) const {
    UINT count = 0;
    const DPoint* points = GetPartPointCount(part, &count) ? GetPartPoints(part) : nullptr;
    return {points, points ? count : 0};
  }

  /// Whether `test` holds for the points of some part.
  bool AnyPart(const auto& test) const {
    for (UINT part = 0, parts = GetPartCount(); part < parts; ++part) {
      if (test(Part(part))) return true;
    }
    return false;
  }

  void ForEachPart(const auto& visit) const {
    for (UINT part = 0, parts = GetPartCount(); part < parts; ++part) visit(Part(part));
  }
};

}  // namespace orvane
