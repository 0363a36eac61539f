#pragma once

#include <memory>
#include <string_view>

#include "platform/ado/row_table.h"

struct sqlite3;
struct sqlite3_stmt;

namespace orvane {

/// A failure gives `E_FAIL`, with SQLite's message as the thread's error information.
class SqliteDatabase {
 public:
  /// A file, which is created when it is missing, or ":memory:".
  HRESULT Open(std::u16string_view path);
  void Close() { database_.reset(); }
  bool IsOpen() const { return database_ != nullptr; }

  /// Runs the statements in turn, up to the first that fails. The result is the last query's.
  HRESULT Run(std::u16string_view sql, RowTable& result);

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };

  HRESULT RunStatement(sqlite3_stmt* statement, RowTable& result);

  std::unique_ptr<sqlite3, Closer> database_;
};

}  // namespace orvane
