#pragma once

#include "coordsys/coord_sys_def.h"

namespace orvane {

/// Fills the record from the compiled-in tables. A code that is in none of them leaves the record
/// as it was; one whose projection method we do not support leaves it reset.
bool ImportFromEpsg(CCoordSysDef& record, LONG code);

}  // namespace orvane
