#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "image/color_cell.h"

namespace orvane {

/// At most `wanted` colours that stand for the cells, of which there is at least one. Cells that
/// are few enough each get their own centre. Reorders `cells`.
std::vector<ColorPoint> MedianCut(std::span<CellCount> cells, std::size_t wanted);

}  // namespace orvane
