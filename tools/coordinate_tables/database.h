#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/system/c_handle.h"

namespace orvane {

/// A read-only SQLite database, to which temporary tables can be added. Failures throw.
///
/// Statements can call `decimal(x)`, the shortest text that reads back as the number x; SQLite's
/// own conversion keeps only fifteen digits.
class Database {
 public:
  using Row = std::vector<std::string>;

  explicit Database(const std::string& path);

  void Execute(const std::string& statements);

  /// Every value as text: reals as `decimal` writes them, and NULL as "0".
  std::vector<Row> Select(const std::string& query);

 private:
  void Check(int result) const;

  CHandle<sqlite3, sqlite3_close> connection_;
};

}  // namespace orvane
