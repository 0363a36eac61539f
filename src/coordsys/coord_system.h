#pragma once

#include <utility>

#include "coordsys/coord_system_data.h"
#include "server/server_object.h"
#include "typelib/coord_system.h"

namespace orvane {

/// The scripts' handle on a coordinate system, which it shares with whoever handed it out.
class CCoordSystem final
    : public CServerObject<kCoordSystemClass, ICoordSystem, CSupportErrorInfo<ICoordSystem>> {
 public:
  explicit CCoordSystem(ComPtr<CCoordSystemData> data = MakeRef<CCoordSystemData>())
      : data_(std::move(data)) {}

  CCoordSystemData* data() const { return data_.get(); }

  HRESULT get_Code(CoordSystemCode* code) override { return Return(code, data_->GetCode()); }
  HRESULT put_Code(CoordSystemCode code) override;
  HRESULT IsGeographic(VARIANT_BOOL* result) override;
  HRESULT IsProjected(VARIANT_BOOL* result) override;
  HRESULT TransformShape(ICoordSystem* from_coord_system, IDispatch* from_shape,
                         ICShape** new_shape) override;
  HRESULT TransformPoint(ICoordSystem* from_coord_system, double x, double y,
                         IPoint** new_point) override;
  HRESULT SetWKT(BSTR wkt, VARIANT_BOOL* result) override;
  HRESULT LoadFromFile(BSTR filename, VARIANT_BOOL* result) override;
  HRESULT get_Unit(MeasureUnit* unit) override { return Return(unit, data_->GetUnit()); }
  HRESULT put_Unit(MeasureUnit) override { return S_OK; }  // The unit follows the definition.

 private:
  const ComPtr<CCoordSystemData> data_;
};

/// The system behind a `CoordSystem`, which keeps it alive. Null for null and for any other object.
CCoordSystemData* CoordSystemFromInterface(ICoordSystem* object);

}  // namespace orvane
