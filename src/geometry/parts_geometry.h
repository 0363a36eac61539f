#pragma once

#include "geometry/points.h"
#include "server/interface_array.h"

namespace orvane {

/// The geometry of a `Shape` whose parts are `Points` objects. Scripts change those without the
/// shape's knowing, so it remembers nothing about them.
class CPartsGeometry : public IGeometry {
 public:
  ShapeType type = mcPointShape;
  CInterfaceArray<CPoints> parts;

  ShapeType GetShapeType() const override { return type; }
  BOOL GetExtent(DRect* extent) const override;
  UINT GetPartCount() const override { return static_cast<UINT>(parts.size()); }
  BOOL GetPartPointCount(UINT part, UINT* count) const override;
  BOOL GetPointCount(UINT* count) const override;
  const DPoint* GetPartPoints(UINT part) const override;

  /// The extent is always that of the points, so this only has the parts measured again.
  void SetExtent(const DRect* extent) override;
};

}  // namespace orvane
