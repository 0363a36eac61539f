#pragma once

#include "coordsys/coord_sys_def.h"

namespace orvane {

/// Fills the record from the compiled-in tables. A code that is in none of them leaves the record
/// as it was; one whose projection method we do not support leaves it reset.
bool ImportFromEpsg(CCoordSysDef& record, LONG code);

/// The tables' shift to WGS 84 of a datum, when their systems on it have the record's ellipsoid
/// and all the same shift. WGS 84 has a shift of nothing.
std::optional<DatumShift> FindDatumShift(LONG datum, const CCoordSysDef& record);

}  // namespace orvane
