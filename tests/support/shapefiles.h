#pragma once

#include <string>
#include <vector>

#include "geometry/dpoint.h"
#include "typelib/enumerations.h"

namespace orvane::test {

using Parts = std::vector<std::vector<DPoint>>;

struct Column {
  std::string name;
  char type = 'C';  ///< The dBASE letter: C, N, F, L, D or M.
  int width = 20;
  int decimals = 0;
};

struct Row {
  Parts parts;                      ///< None for a null shape.
  std::vector<std::string> values;  ///< As they are to be stored; those left out are blank.
};

/// Writes a shapefile through shapelib, and returns `path`, which ends with ".shp":
///
///     WriteShapefile(folder / "roads.shp", mcLineShape, {{"NAME"}, {"LANES", 'N', 2}},
///                    {{{{{0, 0}, {5, 5}}}, {"Main Street", "4"}}});
std::string WriteShapefile(const std::string& path, ShapeType type,
                           const std::vector<Column>& columns, const std::vector<Row>& rows);

/// Copies one of the examples' shapefiles, "countries" or "cities", and returns the copy's path.
std::string CopyExample(const std::string& title, const std::string& folder);

}  // namespace orvane::test
