#pragma once

#include <string>
#include <vector>

#include "data/builtin_formats.h"
#include "server/exceptions.h"
#include "tests/geometry/figures.h"
#include "tests/support/files.h"
#include "tests/support/objects.h"
#include "tests/support/shapefiles.h"

// Data sources for the tests of this folder.

namespace orvane::test {

using Ids = std::vector<int>;
using Texts = std::vector<std::string>;

inline ComPtr<CDataSourceBase> Open(const std::string& path) {
  return Require(OpenBuiltinDataSource(path));
}

/// A shapefile with these values, whose record i is the point (i, i).
inline std::string WriteTable(const TempFolder& folder, const std::vector<Column>& columns,
                              const std::vector<Texts>& values) {
  std::vector<Row> rows;
  for (double i = 0; const Texts& row : values) rows.push_back({{{{i, i}}}, row}), ++i;
  return WriteShapefile(folder / "table.shp", mcPointShape, columns, rows);
}

/// The identifiers that a cursor visits; none without a cursor.
inline Ids IdsOf(const ComPtr<CRecordCursor>& cursor) {
  Ids ids;
  for (bool more = cursor && cursor->MoveFirst(); more; more = cursor->MoveNext()) {
    ids.push_back(cursor->GetFeatureID().value().lVal);
  }
  return ids;
}

/// A cursor over the whole source that stands on that record.
inline ComPtr<CRecordCursor> CursorAt(const ComPtr<CDataSourceBase>& source, int index) {
  ComPtr<CRecordCursor> cursor = source->SearchAll();
  Require(cursor->MoveTo(Variant(index)));
  return cursor;
}

inline std::string TextOf(const CRecord& record, int field) {
  std::string text;
  Require(record.GetFieldAsString(field, text));
  return text;
}

/// Overwrites bytes of a file.
inline void Patch(const std::string& path, std::size_t offset, const std::string& bytes) {
  WriteFile(path, ReadFile(path).replace(offset, bytes.size(), bytes));
}

}  // namespace orvane::test
