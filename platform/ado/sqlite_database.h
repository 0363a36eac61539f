#pragma once

#include <memory>
#include <string_view>

#include "platform/ado/row_table.h"
#include "platform/ado/sql_sandbox.h"

struct sqlite3;
struct sqlite3_stmt;

namespace orvane {

/// A failure gives `E_FAIL`, with SQLite's message, or what the sandbox refused, as the thread's
/// error information.
class SqliteDatabase {
 public:
  explicit SqliteDatabase(const SqlLimits& limits = SqlLimits::FromEnvironment())
      : limits_(limits) {}

  /// A file, which is created when it is missing, or ":memory:". A URI is refused.
  HRESULT Open(std::u16string_view path);
  void Close();
  bool IsOpen() const { return database_ != nullptr; }

  /// Runs the statements in turn, up to the first that fails. The result is the last query's.
  HRESULT Run(std::u16string_view sql, RowTable& result);

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };

  HRESULT RunStatement(sqlite3_stmt* statement, RowTable& result, std::size_t& kept);
  HRESULT ReportLastError() const;

  SqlLimits limits_;
  std::unique_ptr<SqlSandbox> sandbox_;  ///< Outlives the connection whose callbacks it serves.
  std::unique_ptr<sqlite3, Closer> database_;
};

}  // namespace orvane
