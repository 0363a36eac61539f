#include "platform/ado/sqlite_database.h"

#include <sqlite3.h>

#include <utility>

#include "platform/ado/ado_error.h"
#include "platform/ado/sqlite_column.h"
#include "platform/system/c_handle.h"
#include "platform/system/code_page.h"
#include "platform/system/path.h"

namespace orvane {
namespace {

/// How long to wait while another request writes to the same file.
constexpr int kBusyMilliseconds = 5000;

HRESULT ReportLastError(sqlite3* database) {
  SetErrorInfo(u"SQLite", Utf8ToWide(sqlite3_errmsg(database)));
  return E_FAIL;
}

/// A relative path gets a prefix, or SQLite would take "file:..." for a URI with options.
std::string DatabaseName(std::u16string_view path) {
  if (path == u":memory:") return WideToUtf8(path);
  const std::string native = NativePath(WideToAnsi(path));
  return native.starts_with('/') ? native : "./" + native;
}

/// SQL reaches no native code and no file beyond those it names: the FTS3 tokenizer function,
/// which hands out and takes function pointers, and the loading of extensions are off, and the
/// defensive mode keeps SQL from corrupting a database file by writing its schema or pages.
bool Harden(sqlite3* database) {
  const std::pair<int, int> kSettings[] = {
      {SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0},
      {SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0},
      {SQLITE_DBCONFIG_DEFENSIVE, 1},
  };
  for (const auto& [setting, value] : kSettings) {
    int now = -1;
    if (sqlite3_db_config(database, setting, value, &now) != SQLITE_OK || now != value) {
      return false;
    }
  }
  return true;
}

}  // namespace

void SqliteDatabase::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

HRESULT SqliteDatabase::Open(std::u16string_view path) {
  constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  sqlite3* handle = nullptr;
  const int outcome = sqlite3_open_v2(DatabaseName(path).c_str(), &handle, kFlags, nullptr);
  std::unique_ptr<sqlite3, Closer> opened(handle);
  if (outcome != SQLITE_OK) return ReportLastError(handle);
  if (!Harden(handle)) return ReportLastError(handle);
  sqlite3_busy_timeout(handle, kBusyMilliseconds);
  database_ = std::move(opened);
  return S_OK;
}

HRESULT SqliteDatabase::Run(std::u16string_view sql, RowTable& result) {
  // SQLite would stop there, and run a statement without its last conditions.
  if (sql.find(u'\0') != sql.npos) return adErrInvalidArgument.Report();
  const std::string text = WideToUtf8(sql);
  for (const char* rest = text.c_str(); *rest;) {
    sqlite3_stmt* handle = nullptr;
    if (sqlite3_prepare_v2(database_.get(), rest, -1, &handle, &rest) != SQLITE_OK) {
      return ReportLastError(database_.get());
    }
    const CHandle<sqlite3_stmt, sqlite3_finalize> statement(handle);
    if (!statement) continue;  // Only a comment, or white space.
    if (const HRESULT outcome = RunStatement(handle, result); FAILED(outcome)) return outcome;
  }
  return S_OK;
}

HRESULT SqliteDatabase::RunStatement(sqlite3_stmt* statement, RowTable& result) {
  int outcome = sqlite3_step(statement);  // First, since it may compile the statement again.
  const int count = sqlite3_column_count(statement);
  RowTable table;
  for (int i = 0; i < count; ++i) table.push_back(DescribeSqliteColumn(statement, i));
  for (; outcome == SQLITE_ROW; outcome = sqlite3_step(statement)) {
    for (int i = 0; i < count; ++i) AppendSqliteValue(table[i], statement, i);
  }
  if (outcome != SQLITE_DONE) return ReportLastError(database_.get());
  for (RowColumn& column : table) CompleteSqliteColumn(column);
  if (!table.empty()) result = std::move(table);
  return S_OK;
}

}  // namespace orvane
