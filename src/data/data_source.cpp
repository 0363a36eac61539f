/*
 * Keeps a source's coordinate system, where a caller's choice outranks the files'.
 */
#include "data/data_source.h"

#include "coordsys/coord_system_data.h"

namespace orvane {

CDataSourceBase::CDataSourceBase() = default;
CDataSourceBase::~CDataSourceBase() = default;

void CDataSourceBase::SetCoordSystem(CCoordSystemData* system) {
  coord_system_ = system;
  // Set for null too, so a choice of none also lasts.
  set_by_caller_ = true;
}

void CDataSourceBase::TakeFileCoordSystem(ComPtr<CCoordSystemData> system) const {
  if (!set_by_caller_) coord_system_ = std::move(system);
}

}  // namespace orvane
