#pragma once

#include <string>
#include <vector>

// MapInfo tables written by GDAL. A test folder that uses them links `test_support_gdal`.

namespace orvane::test {

/// Writes the features of a shapefile as the table of the same title beside it, and returns the
/// table's path. Coordinates must lie within 1000 of the origin, and are rounded to millionths.
std::string ConvertToTable(const std::string& shapefile);

/// Writes the table `path`, which it returns, from the text of MapInfo's interchange format: the
/// columns such as "name Char(20)", the objects such as "Point 1 2\n", and each one's values.
/// A field named "key" gets the index that a view needs.
std::string WriteMapInfoTable(const std::string& path, const std::vector<std::string>& columns,
                              const std::string& objects, const std::string& values);

/// Writes a seamless table over the tables of these names, which is all that it knows of them.
std::string WriteSeamlessTable(const std::string& path, const std::vector<std::string>& names);

/// Writes a view of the features of one table with the fields of another, both given by title and
/// joined by their fields "key".
std::string WriteViewTable(const std::string& path, const std::string& features,
                           const std::string& related);

/// Marks a row as deleted, as MapInfo does until a table is packed.
void DeleteRow(const std::string& table, int index);

}  // namespace orvane::test
