#pragma once

#include <cstddef>
#include <vector>

#include "geometry/device_shape.h"
#include "map/drawers/drawer.h"
#include "typelib/enumerations.h"

namespace orvane {

/// The shapes of one layer that are drawn again after its main pass. Crossing roads join only when
/// every casing is down before the first inner line, so those lines wait here.
///
/// All shapes share one array of points and one of part sizes, and neighbours with the same drawer
/// share one reference to it: a shape costs eight bytes besides these, and no allocation.
class CDrawList {
 public:
  /// Keeps a copy of a shape that has had its main pass, unless there is no more to paint: its
  /// drawer has a single pass, or it consists of points.
  void Add(const CDeviceShape& shape, CDrawer& drawer);

  /// Draws the later passes, each over the shapes in the order in which they came. None of their
  /// drawers may be active.
  void Draw(const CDrawTarget& target) const;

 private:
  struct Item {
    ShapeType kind;
    UINT part_count;
  };

  /// Neighbouring items with the same drawer, and where their data begins.
  struct Run {
    ComPtr<CDrawer> drawer;
    std::size_t first_item, first_part, first_point;
    std::size_t item_count = 0;
  };

  void DrawRun(const CDrawTarget& target, const Run& run) const;

  std::vector<Run> runs_;
  std::vector<Item> items_;
  std::vector<LONG> part_sizes_;
  std::vector<POINT> points_;
};

}  // namespace orvane
