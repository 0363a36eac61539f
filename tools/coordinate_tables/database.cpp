/*
 * Opens a SQLite file and turns query results into rows of strings. Numbers go through one
 * formatter, shared by the SQL function and the column reader, so both give the same text. SQLite
 * result codes become exceptions.
 */
#include "tools/coordinate_tables/database.h"

#include <charconv>
#include <iterator>
#include <stdexcept>

namespace orvane {
namespace {

std::string Decimal(double value) {
  // Fixed notation needs up to 309 digits for the largest doubles and some 327 characters for the
  // tiniest, so 400 suffices.
  char text[400];
  return {text, std::to_chars(text, std::end(text), value, std::chars_format::fixed).ptr};
}

void DecimalFunction(sqlite3_context* context, int, sqlite3_value** arguments) {
  // SQLITE_TRANSIENT makes SQLite copy the text before the temporary string dies.
  sqlite3_result_text(context, Decimal(sqlite3_value_double(arguments[0])).c_str(), -1,
                      SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
    return reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  }
  // A NULL reads as 0.0 here; 0.1 gives "0.1".
  return Decimal(sqlite3_column_double(statement, column));
}

}  // namespace

Database::Database(const std::string& path) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
  // Owned before the check, since a failed open can still leave a connection to close, and Check
  // reads its message.
  connection_.reset(connection);
  Check(result);
  Check(sqlite3_create_function(connection, "decimal", 1, SQLITE_UTF8, nullptr, DecimalFunction,
                                nullptr, nullptr));
  Execute("PRAGMA temp_store = MEMORY");
}

void Database::Execute(const std::string& statements) {
  Check(sqlite3_exec(connection_.get(), statements.c_str(), nullptr, nullptr, nullptr));
}

std::vector<Database::Row> Database::Select(const std::string& query) {
  sqlite3_stmt* prepared = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), query.c_str(), -1, &prepared, nullptr));
  const CHandle<sqlite3_stmt, sqlite3_finalize> statement(prepared);
  std::vector<Row> rows;
  while (sqlite3_step(prepared) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int i = 0; i < sqlite3_column_count(prepared); ++i) row.push_back(ColumnText(prepared, i));
  }
  // Reset repeats a failed step's error, so partial rows are never returned.
  Check(sqlite3_reset(prepared));
  return rows;
}

void Database::Check(int result) const {
  if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(connection_.get()));
}

}  // namespace orvane
