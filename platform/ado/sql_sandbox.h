#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ado/sql_budget.h"
#include "platform/ado/sql_limits.h"

struct sqlite3;

namespace orvane {

/// Keeps what the SQL of one connection does to that connection, and bounds each call that runs it.
///
/// The connection is opened as SQLite advises for SQL from an untrusted source: defensive, with an
/// untrusted schema, no extensions, no file mapped into memory, cells checked as they are read, and
/// limits on lengths and depths. An authorizer refuses what would outlast the connection or reach
/// beyond it: the pragmas that set anything but a short list of settings (see `PragmaRefusal`),
/// `ATTACH`, `DETACH` and `VACUUM INTO`, and the function that writes to the process's log. A
/// budget (`SqlBudget`) bounds the time of each call as a whole, and the memory that SQLite and the
/// rows hold; a progress handler, the allocator and the functions that can run long on long texts
/// look at it.
///
/// SQLite asks the authorizer while a statement is prepared, and again while it runs, for the
/// statements that it prepares itself. `VACUUM` is one: it attaches a database of its own, which
/// is a file named nowhere for a plain `VACUUM` and the target of `VACUUM INTO`. So `ATTACH` is
/// refused while a statement is prepared, and while it runs when it names a file.
class SqlSandbox {
 public:
  explicit SqlSandbox(const SqlLimits& limits);
  SqlSandbox(const SqlSandbox&) = delete;
  SqlSandbox& operator=(const SqlSandbox&) = delete;

  /// On a connection that has just been opened, within a call. False when a setting does not hold.
  bool Install(sqlite3* database);

  /// Before a call runs SQL: its time starts, and the last refusal is forgotten.
  void BeginCall();

  /// Before each statement is prepared, and after it is prepared, before its first step.
  void BeginStatement() { is_preparing_ = true; }
  void BeginRunning() { is_preparing_ = false; }

  /// After each statement: a setting that it left where SQL may not set it is put back, and the
  /// refusal given.
  std::optional<std::u16string> CheckSettings();

  /// Why the connection's last call failed: a refusal of this sandbox, or SQLite's message.
  std::u16string Explain(sqlite3* database) const;

  /// For a statement whose rows have passed the memory limit.
  std::u16string RowsRefusal() const;

  SqlBudget& budget() { return budget_; }

 private:
  static int Authorize(void* sandbox, int action, const char* first, const char* second,
                       const char* schema, const char* trigger);
  static int CheckProgress(void* sandbox);
  static int WaitForWriter(void* sandbox, int attempts);

  std::optional<std::u16string> Refusal(int action, const char* first, const char* second,
                                        const char* schema);
  std::int64_t CachedBytes() const;

  SqlLimits limits_;
  SqlBudget budget_;
  sqlite3* database_ = nullptr;
  std::chrono::steady_clock::time_point wait_start_;
  std::int64_t cached_at_start_ = 0;
  bool is_preparing_ = false;
  bool sets_synchronous_ = false;
  std::u16string refusal_;
};

}  // namespace orvane
