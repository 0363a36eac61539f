#pragma once

#include <string_view>

namespace orvane {

/// Builds the index file beside a data file, whose format goes by its extension. A depth of 0 is
/// chosen from the number of records. A failure leaves an older index as it was.
bool BuildSpatialIndex(std::string_view path, int depth);

}  // namespace orvane
