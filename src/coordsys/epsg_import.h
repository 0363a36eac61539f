#pragma once

#include <span>

#include "coordsys/coord_sys_def.h"

namespace orvane {

/// Fills the record from the compiled-in tables. A code that is in none of them leaves the record
/// as it was; one whose projection method we do not support leaves it reset.
bool ImportFromEpsg(CCoordSysDef& record, LONG code);

/// The tables' shift to WGS 84 of datums that a text names alike, when their systems on them that
/// have the record's ellipsoid all have the same shift. WGS 84 has a shift of nothing.
std::optional<DatumShift> FindDatumShift(std::span<const LONG> datums, const CCoordSysDef& record);

}  // namespace orvane
