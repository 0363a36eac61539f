/*
 * Writes shapefiles with shapelib, the shapes and the attribute table side by side, or copies an
 * example from the repository. Row n of the input becomes record n in both files, which is all
 * that ties a shape to its values.
 */
#include "tests/support/shapefiles.h"

#include <shapefil.h>

#include <array>

#include "geometry/drect.h"
#include "platform/system/c_handle.h"
#include "server/exceptions.h"
#include "tests/support/files.h"

namespace orvane::test {
namespace {

void WriteShape(SHPHandle file, int code, const Parts& parts) {
  std::vector<int> starts;
  std::vector<double> x, y;
  for (const std::vector<DPoint>& part : parts) {
    // Each part starts at the number of points before it: parts of 5 and 4 points start at 0 and
    // 5.
    starts.push_back(std::ssize(x));
    for (const DPoint& point : part) x.push_back(point.x), y.push_back(point.y);
  }
  // A row without parts still gets a record, a null shape, or else later shapes would slip out of
  // step with their values.
  const CHandle<SHPObject, SHPDestroyObject> shape(
      SHPCreateObject(parts.empty() ? SHPT_NULL : code, -1, std::ssize(starts), starts.data(),
                      nullptr, std::ssize(x), x.data(), y.data(), nullptr, nullptr));
  // -1 appends the shape as the next record.
  SHPWriteObject(file, -1, shape.get());
}

/// shapelib starts the file's box anew after a first point at (0, 0).
void SetBounds(SHPInfo& file, const std::vector<Row>& rows) {
  DRect extent;
  for (const Row& row : rows) {
    for (const std::vector<DPoint>& part : row.parts) extent.Union(DRect::Around(part));
  }
  if (extent.IsEmpty()) return;
  // Changes only the box in memory, which shapelib writes to the header on closing.
  file.adBoundsMin[0] = extent.left;
  file.adBoundsMin[1] = extent.bottom;
  file.adBoundsMax[0] = extent.right;
  file.adBoundsMax[1] = extent.top;
}

}  // namespace

std::string WriteShapefile(const std::string& path, ShapeType type,
                           const std::vector<Column>& columns, const std::vector<Row>& rows) {
  // The order must match the values of `ShapeType`, which serves as the index; `at` throws for one
  // outside the four.
  const int code = std::array{SHPT_POINT, SHPT_ARC, SHPT_POLYGON, SHPT_MULTIPOINT}.at(type);
  const CHandle<SHPInfo, SHPClose> shapes(Require(SHPCreate(path.c_str(), code)));
  const CHandle<DBFInfo, DBFClose> table(Require(DBFCreateEx(path.c_str(), nullptr)));
  for (const auto& [name, letter, width, decimals] : columns) {
    DBFAddNativeFieldType(table.get(), name.c_str(), letter, width, decimals);
  }
  for (int record = 0; record < std::ssize(rows); ++record) {
    WriteShape(shapes.get(), code, rows[record].parts);
    std::vector<std::string> values = rows[record].values;
    // Missing values become empty texts and surplus ones are dropped, so that the loop stays
    // within the columns.
    values.resize(columns.size());
    for (int field = 0; field < std::ssize(values); ++field) {
      DBFWriteAttributeDirectly(table.get(), record, field, values[field].data());
    }
  }
  // Must follow the last shape, since writing shapes updates the box, and come before the handle
  // closes on return.
  SetBounds(*shapes, rows);
  return path;
}

std::string CopyExample(const std::string& title, const std::string& folder) {
  // All four files must exist for the example, as `ReadFile` throws for one that is missing.
  for (const char* extension : {".shp", ".shx", ".dbf", ".prj"}) {
    WriteFile(folder + '/' + title + extension,
              ReadFile(SourcePath("examples/data/" + title + extension)));
  }
  return folder + '/' + title + ".shp";
}

}  // namespace orvane::test
