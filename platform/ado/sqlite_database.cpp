#include "platform/ado/sqlite_database.h"

#include <sqlite3.h>

#include <cstdint>
#include <utility>

#include "platform/ado/ado_error.h"
#include "platform/ado/sqlite_column.h"
#include "platform/system/c_handle.h"
#include "platform/system/code_page.h"
#include "platform/system/path.h"

namespace orvane {
namespace {

HRESULT Report(std::u16string_view message) {
  SetErrorInfo(u"SQLite", message);
  return E_FAIL;
}

/// A relative path gets a prefix, or SQLite would take "file:..." for a URI with options.
std::string DatabaseName(std::u16string_view path) {
  if (path == u":memory:") return WideToUtf8(path);
  const std::string native = NativePath(WideToAnsi(path));
  return native.starts_with('/') ? native : "./" + native;
}

}  // namespace

void SqliteDatabase::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

HRESULT SqliteDatabase::Open(std::u16string_view path) {
  // Its options could turn locking off, or reach another file.
  if (path.starts_with(u"file:")) return Report(u"A URI is not allowed: give a file's path.");
  constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  SqlBudget::Install();
  auto sandbox = std::make_unique<SqlSandbox>(limits_);
  const SqlBudget::Call call(sandbox->budget());
  sandbox->budget().Begin();
  sqlite3* handle = nullptr;
  const int outcome = sqlite3_open_v2(DatabaseName(path).c_str(), &handle, kFlags, nullptr);
  std::unique_ptr<sqlite3, Closer> opened(handle);
  if (outcome != SQLITE_OK || !sandbox->Install(handle)) {
    return Report(handle ? Utf8ToWide(sqlite3_errmsg(handle)) : u"out of memory");
  }
  sandbox_ = std::move(sandbox);
  database_ = std::move(opened);
  return S_OK;
}

void SqliteDatabase::Close() {
  if (!sandbox_) return;
  const SqlBudget::Call call(sandbox_->budget());
  database_.reset();
  sandbox_.reset();
}

HRESULT SqliteDatabase::ReportLastError() const {
  return Report(sandbox_->Explain(database_.get()));
}

HRESULT SqliteDatabase::Run(std::u16string_view sql, RowTable& result) {
  // SQLite would stop there, and run a statement without its last conditions.
  if (sql.find(u'\0') != sql.npos) return adErrInvalidArgument.Report();
  const std::string text = WideToUtf8(sql);
  // One deadline and one budget for the whole call, preparing included.
  const SqlBudget::Call call(sandbox_->budget());
  sandbox_->BeginCall();
  std::size_t kept = 0;  // What the rows of an earlier query hold.
  for (const char* rest = text.c_str(); *rest;) {
    sqlite3_stmt* handle = nullptr;
    sandbox_->BeginStatement();
    if (sqlite3_prepare_v2(database_.get(), rest, -1, &handle, &rest) != SQLITE_OK) {
      // SQLite sets some pragmas as it prepares them, even in a statement that it then refuses.
      if (const auto refusal = sandbox_->CheckSettings()) return Report(*refusal);
      return ReportLastError();
    }
    CHandle<sqlite3_stmt, sqlite3_finalize> statement(handle);
    if (!statement) continue;  // Only a comment, or white space.
    sandbox_->BeginRunning();
    const HRESULT outcome = RunStatement(handle, result, kept);
    statement.reset();
    if (const auto refusal = sandbox_->CheckSettings()) return Report(*refusal);
    if (FAILED(outcome)) return outcome;
  }
  return S_OK;
}

HRESULT SqliteDatabase::RunStatement(sqlite3_stmt* statement, RowTable& result, std::size_t& kept) {
  int outcome = sqlite3_step(statement);  // First, since it may compile the statement again.
  const int count = sqlite3_column_count(statement);
  RowTable table;
  for (int i = 0; i < count; ++i) table.push_back(DescribeSqliteColumn(statement, i));
  // The rows count against the budget as they come, beside what SQLite holds, and are dropped
  // once they pass it. A value is looked at before it is copied.
  SqlBudget& budget = sandbox_->budget();
  std::size_t held = kept;
  const auto hold = [&](std::size_t bytes) {
    held += bytes;
    budget.SetRows(held);
  };
  for (; outcome == SQLITE_ROW; outcome = sqlite3_step(statement)) {
    for (int i = 0; i < count; ++i) {
      if (!budget.HasRoom(SqliteValueBytes(statement, i))) return Report(sandbox_->RowsRefusal());
      hold(AppendSqliteValue(table[i], statement, i));
      if (budget.refusal() != SqlBudget::Refusal::kNone) return ReportLastError();
    }
  }
  if (outcome != SQLITE_DONE) return ReportLastError();
  for (RowColumn& column : table) {
    hold(CompleteSqliteColumn(column, budget.Room()));
    if (!budget.HasRoom(0)) return Report(sandbox_->RowsRefusal());
  }
  if (table.empty()) return S_OK;
  kept = held - kept;
  budget.SetRows(kept);
  result = std::move(table);
  return S_OK;
}

}  // namespace orvane
