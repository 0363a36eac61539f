#pragma once

#include <string>
#include <vector>

#include "geometry/drect.h"
#include "tests/support/shapefiles.h"

namespace orvane::test {

/// A shapefile or a MapInfo table as GDAL, an independent reader, sees it.
struct GdalFile {
  explicit GdalFile(const std::string& path);

  DRect extent;
  std::vector<Column> columns;

  /// Texts are the file's bytes, and numbers are as GDAL prints them.
  std::vector<Row> rows;
};

/// The features of a shapefile that lie within a polygon, or else those that intersect it.
std::vector<int> GdalSearch(const std::string& path, const std::vector<DPoint>& ring, bool within);

/// The features that pass an SQL condition.
std::vector<int> GdalFilter(const std::string& path, const std::string& condition);

}  // namespace orvane::test
