#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/ado/sql_limits.h"

struct sqlite3;

namespace orvane {

/// Keeps what the SQL of one connection does to that connection, and bounds each of its statements.
///
/// An authorizer refuses what would outlast the connection or reach beyond it: the pragmas that
/// set the state of the whole process, `ATTACH`, `DETACH` and `VACUUM INTO` (a database at a path
/// of the SQL's choosing), trusting the schema again, the journal modes that a crash in a
/// transaction leaves corrupt, another wait for writers, and the function that writes to the
/// process's log. A progress handler ends a statement that runs past its time, or that adds more
/// than the memory limit to the pages that the connection holds in memory (a database in memory
/// grows there); the wait for another writer ends at that time too.
///
/// SQLite asks the authorizer while a statement is prepared, and again while it runs, for the
/// statements that it prepares itself. `VACUUM` is one: it attaches a database of its own, which
/// is a file named nowhere for a plain `VACUUM` and the target of `VACUUM INTO`. So `ATTACH` is
/// refused while a statement is prepared, and while it runs when it names a file.
class SqlSandbox {
 public:
  explicit SqlSandbox(const SqlLimits& limits) : limits_(limits) {}
  SqlSandbox(const SqlSandbox&) = delete;
  SqlSandbox& operator=(const SqlSandbox&) = delete;

  /// On a connection that has just been opened. False when a setting does not hold.
  bool Install(sqlite3* database);

  /// Before a statement is prepared: its time starts, and the last refusal is forgotten.
  void BeginStatement();

  /// After the statement is prepared, before its first step.
  void BeginRunning() { is_preparing_ = false; }

  /// Why the connection's last call failed: a refusal of this sandbox, or SQLite's message.
  std::u16string Explain(sqlite3* database) const;

  /// For a statement whose rows have passed the memory limit.
  std::u16string RowsRefusal() const;

  const SqlLimits& limits() const { return limits_; }

 private:
  static int Authorize(void* sandbox, int action, const char* first, const char* second,
                       const char* schema, const char* trigger);
  static int CheckProgress(void* sandbox);
  static int WaitForWriter(void* sandbox, int attempts);

  std::optional<std::u16string> Refusal(int action, const char* first, const char* second,
                                        const char* schema) const;
  bool IsPastDeadline() const;
  std::int64_t CachedBytes() const;
  void RefuseForTime();

  SqlLimits limits_;
  sqlite3* database_ = nullptr;
  std::chrono::steady_clock::time_point deadline_;
  std::chrono::steady_clock::time_point wait_start_;
  std::int64_t cached_at_start_ = 0;
  bool is_preparing_ = false;
  std::u16string refusal_;
};

}  // namespace orvane
