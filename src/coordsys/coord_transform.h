#pragma once

#include <optional>
#include <span>

#include "geometry/dpoint.h"
#include "geometry/drect.h"
#include "platform/com/com_ptr.h"

namespace orvane {

class CProj4Transformer;
class CProjOperation;

/// The way from one coordinate system to another, worked out once for any number of points.
/// Transforming allocates nothing. `PrepareTransform` makes one, and it serves the same one thread
/// at a time as its two systems.
///
/// A point is unprojected, moved to the other datum through geocentric coordinates, and projected.
/// The datum changes only when one of the two has a shift to WGS 84. When the other is a bare
/// ellipsoid the shift has nowhere to lead, and the ellipsoid alone changes.
class CCoordTransform {
 public:
  /// None when PROJ refuses an ellipsoid or a shift, and between systems of two bodies.
  static std::optional<CCoordTransform> Create(CProj4Transformer& source,
                                               CProj4Transformer& target);

  CCoordTransform(CCoordTransform&&) noexcept;
  CCoordTransform& operator=(CCoordTransform&&) noexcept;
  ~CCoordTransform();

  /// True between geographic systems that differ in nothing that moves a point.
  bool IsIdentity() const;

  /// Geographic coordinates are degrees. None for a point outside the domain of either system; a
  /// point at +infinity stays there.
  std::optional<DPoint> Transform(DPoint point) const;

  /// In place. False, leaving the points undefined, when one of them fails.
  bool Transform(std::span<DPoint> points) const;

  /// The box of a hundred samples along each edge and one at the centre. When one of them fails, or
  /// the edges do not enclose the centre (as around a pole), a grid over the inside is sampled too.
  /// None when no sample succeeds.
  std::optional<DRect> TransformExtent(const DRect& rect) const;

  /// Whether the transformation mirrors the plane at `point`, so that rings there turn the other
  /// way: the sign of the determinant of its derivative, taken over steps of `step` along x and y.
  /// None where that cannot be told: outside the domain, or where the transformation is singular.
  std::optional<bool> MirrorsAt(DPoint point, double step) const;

  /// The box, in the source system, of those samples along the edges of `rect` that the
  /// transformation takes into `window`.
  DRect EdgesLandingIn(const DRect& rect, const DRect& window) const;

 private:
  CCoordTransform(CProj4Transformer& source, CProj4Transformer& target);
  bool PrepareDatumSteps();
  bool TransformBatch(std::span<DPoint> points) const;
  bool ChangeDatum(std::span<DPoint> points) const;

  ComPtr<CProj4Transformer> source_, target_;

  // The transformers own these steps of the change of datum. One that is not taken is null.
  const CProjOperation* source_geocentric_ = nullptr;
  const CProjOperation* source_shift_ = nullptr;
  const CProjOperation* target_shift_ = nullptr;
  const CProjOperation* target_geocentric_ = nullptr;
};

/// The extent of transformed points, without those at infinity.
DRect FiniteExtent(std::span<const DPoint> points);

}  // namespace orvane
