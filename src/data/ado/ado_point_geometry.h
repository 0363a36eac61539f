#pragma once

#include "geometry/geometry_base.h"
#include "server/ref_counted.h"

namespace orvane {

/// The location of a row that has coordinate fields.
class CAdoPointGeometry final : public CRefCounted<CGeometryBase> {
 public:
  CAdoPointGeometry() = default;
  CAdoPointGeometry(const CAdoPointGeometry&) = delete;
  CAdoPointGeometry& operator=(const CAdoPointGeometry&) = delete;

  void SetPoint(DPoint point) {
    point_ = point;
    SetPoints({&point_, 1}, mcPointShape);
  }

  void SetExtent(const DRect*) override {}

 private:
  DPoint point_;
};

}  // namespace orvane
