#include "data/data_source.h"

#include "coordsys/coord_system_data.h"

namespace orvane {

CDataSourceBase::CDataSourceBase() = default;
CDataSourceBase::~CDataSourceBase() = default;

void CDataSourceBase::SetCoordSystem(CCoordSystemData* system) { coord_system_ = system; }

void CDataSourceBase::LoadCoordSystem(std::string_view path) {
  coord_system_ = CreateCoordSystemDataFromFile(path);
}

}  // namespace orvane
