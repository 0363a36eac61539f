#include "platform/ado/sql_sandbox.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <concepts>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/ado/sql_functions.h"
#include "platform/ado/sql_pragmas.h"
#include "platform/system/ascii.h"
#include "platform/system/c_handle.h"
#include "platform/system/code_page.h"

namespace orvane {
namespace {

using std::chrono::steady_clock;

/// How long a statement waits for another connection that writes to the same file, at most.
constexpr auto kLongestWait = std::chrono::seconds(5);

/// How many virtual machine steps pass between two looks at the clock.
constexpr int kStepsBetweenChecks = 1000;

/// The longest text or BLOB that SQLite builds, whatever it is asked.
constexpr int kLongestInSqlite = 1'000'000'000;

/// SQL reaches no native code and no file beyond those that it names: the FTS3 tokenizer
/// function, which hands out and takes function pointers, and the loading of extensions are off;
/// the defensive mode keeps SQL from writing a database's schema or pages; and functions that the
/// schema names run only where they are harmless.
bool ApplySettings(sqlite3* database) {
  const std::pair<int, int> kSettings[] = {
      {SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0},
      {SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0},
      {SQLITE_DBCONFIG_DEFENSIVE, 1},
      {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
  };
  for (const auto& [setting, value] : kSettings) {
    int now = -1;
    if (sqlite3_db_config(database, setting, value, &now) != SQLITE_OK || now != value) {
      return false;
    }
  }
  return true;
}

/// The first value of the first row of `sql`, as a number, or -1.
std::int64_t Number(sqlite3* database, const char* sql) {
  sqlite3_stmt* handle = nullptr;
  if (sqlite3_prepare_v2(database, sql, -1, &handle, nullptr) != SQLITE_OK) return -1;
  const CHandle<sqlite3_stmt, sqlite3_finalize> statement(handle);
  return sqlite3_step(handle) == SQLITE_ROW ? sqlite3_column_int64(handle, 0) : -1;
}

/// No file is mapped into memory, where another program that cuts it short would end this one; and
/// a cell of a damaged file is refused before it is used.
bool ApplyPragmas(sqlite3* database) {
  return sqlite3_exec(database, "PRAGMA mmap_size = 0; PRAGMA cell_size_check = ON", nullptr,
                      nullptr, nullptr) == SQLITE_OK &&
         Number(database, "PRAGMA mmap_size") <= 0 &&  // No row for a database in memory.
         Number(database, "PRAGMA cell_size_check") == 1;
}

/// The longest value and `LIKE` pattern, how deep a trigger that sets off another goes, and none of
/// SQLite's own threads or further databases.
void ApplyLimits(sqlite3* database, std::size_t bytes) {
  const std::pair<int, int> kLimits[] = {
      {SQLITE_LIMIT_LENGTH,
       bytes ? static_cast<int>(std::min<std::size_t>(bytes, INT_MAX)) : kLongestInSqlite},
      {SQLITE_LIMIT_LIKE_PATTERN_LENGTH, kLongestLikePattern},
      {SQLITE_LIMIT_TRIGGER_DEPTH, 100},
      {SQLITE_LIMIT_WORKER_THREADS, 0},  // Threads of SQLite's own would allocate uncounted.
      {SQLITE_LIMIT_ATTACHED, 1},        // The one that VACUUM attaches.
  };
  for (const auto& [limit, value] : kLimits) sqlite3_limit(database, limit, value);
}

std::u16string Text(std::string_view text) { return Utf8ToWide(text); }

/// What was passed, the limit with its unit, and the setting that makes the limit.
std::u16string Beyond(std::string_view passed, std::integral auto limit, std::string_view unit,
                      std::string_view setting) {
  return Text(std::string(passed) + std::to_string(limit) + std::string(unit) + ", which " +
              std::string(setting) + " sets.");
}

bool HasFile(sqlite3* database) {
  const char* file = sqlite3_db_filename(database, "main");
  return file && *file;
}

}  // namespace

SqlSandbox::SqlSandbox(const SqlLimits& limits)
    : limits_(limits), budget_(limits.Bytes(), limits.time) {}

bool SqlSandbox::Install(sqlite3* database) {
  database_ = database;
  if (!ApplySettings(database) || !ApplyPragmas(database)) return false;
  ApplyLimits(database, limits_.Bytes());
  if (!InstallSqlFunctions(database, budget_)) return false;
  sqlite3_busy_handler(database, &WaitForWriter, this);
  sqlite3_progress_handler(database, kStepsBetweenChecks, &CheckProgress, this);
  return sqlite3_set_authorizer(database, &Authorize, this) == SQLITE_OK;
}

void SqlSandbox::BeginCall() {
  budget_.Begin();
  cached_at_start_ = CachedBytes();
  refusal_.clear();
}

std::optional<std::u16string> SqlSandbox::CheckSettings() {
  if (!std::exchange(sets_synchronous_, false)) return std::nullopt;
  if (Number(database_, "PRAGMA main.synchronous") != 0) return std::nullopt;
  sqlite3_exec(database_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
  sets_synchronous_ = false;  // By the line above.
  return Text(
      "PRAGMA synchronous = OFF is not allowed: a crash of the system could lose or "
      "corrupt what was written.");
}

std::u16string SqlSandbox::Explain(sqlite3* database) const {
  if (!refusal_.empty()) return refusal_;
  switch (budget_.refusal()) {
    case SqlBudget::Refusal::kMemory:
      return Beyond("The statement's data in memory passed the memory limit of ", limits_.mebibytes,
                    " MiB", SqlLimits::kMemorySetting);
    case SqlBudget::Refusal::kTime:
      return Beyond("The statement ran past its time limit of ", limits_.time.count(), " s",
                    SqlLimits::kTimeSetting);
    case SqlBudget::Refusal::kStack:
      return Text(
          "The statement nests too deeply: its views, triggers or subqueries would use up "
          "the stack of its thread.");
    case SqlBudget::Refusal::kNone:
      break;
  }
  const std::u16string message = Text(sqlite3_errmsg(database));
  if (sqlite3_extended_errcode(database) != SQLITE_TOOBIG || is_preparing_) return message;
  const int longest = sqlite3_limit(database, SQLITE_LIMIT_LENGTH, -1);
  const bool is_set = limits_.Bytes() && std::cmp_equal(longest, limits_.Bytes());
  return Text("A text or BLOB passed the longest that may be built, " + std::to_string(longest) +
              " bytes, " +
              (is_set ? "which " + std::string(SqlLimits::kMemorySetting) + " bounds: "
                      : "the most that SQLite builds: ")) +
         message;
}

std::u16string SqlSandbox::RowsRefusal() const {
  return Beyond("The statement's rows passed the memory limit of ", limits_.mebibytes, " MiB",
                SqlLimits::kMemorySetting);
}

int SqlSandbox::Authorize(void* context, int action, const char* first, const char* second,
                          const char* schema, const char*) {
  auto& sandbox = *static_cast<SqlSandbox*>(context);
  std::optional<std::u16string> refusal = sandbox.Refusal(action, first, second, schema);
  if (!refusal) return SQLITE_OK;
  sandbox.refusal_ = std::move(*refusal);
  return SQLITE_DENY;
}

std::optional<std::u16string> SqlSandbox::Refusal(int action, const char* first, const char* second,
                                                  const char* schema) {
  switch (action) {
    case SQLITE_ATTACH:
      if (is_preparing_) return Text("ATTACH is not allowed: SQL reaches only its own database.");
      if (first && *first) return Text("VACUUM INTO is not allowed: SQL makes no file.");
      return std::nullopt;  // The database that a plain VACUUM builds in, which has no name.
    case SQLITE_DETACH:
      return Text("DETACH is not allowed: SQL reaches only its own database.");
    case SQLITE_FUNCTION:
      if (second && ToAsciiLower(std::string(second)) == "sqlite_log") {
        return Text("The function sqlite_log is not allowed: it writes to the process's log.");
      }
      return std::nullopt;
    case SQLITE_PRAGMA:
      break;
    default:
      return std::nullopt;
  }
  const std::string pragma = ToAsciiLower(std::string(first ? first : ""));
  if (pragma == "synchronous" && second) sets_synchronous_ = true;
  const std::optional<std::string> refusal =
      PragmaRefusal(pragma, second, {.schema = schema, .main_has_file = HasFile(database_)});
  return refusal ? std::optional(Text(*refusal)) : std::nullopt;
}

/// SQLite counts in an `int`, which passes 2 GiB as a negative number.
std::int64_t SqlSandbox::CachedBytes() const {
  int bytes = 0, highest = 0;
  sqlite3_db_status(database_, SQLITE_DBSTATUS_CACHE_USED, &bytes, &highest, 0);
  return bytes < 0 ? std::int64_t(1) << 32 : bytes;
}

int SqlSandbox::CheckProgress(void* context) {
  auto& sandbox = *static_cast<SqlSandbox*>(context);
  SqlBudget& budget = sandbox.budget_;
  if (budget.IsPastDeadline()) {
    budget.Refuse(SqlBudget::Refusal::kTime);
    return 1;
  }
  // Where SQLite's allocations are not counted, the pages that the call adds stand for them.
  const auto limit = static_cast<std::int64_t>(sandbox.limits_.Bytes());
  if (!SqlBudget::Install() && limit && sandbox.CachedBytes() - sandbox.cached_at_start_ > limit) {
    budget.Refuse(SqlBudget::Refusal::kMemory);
    return 1;
  }
  return budget.refusal() == SqlBudget::Refusal::kNone ? 0 : 1;
}

int SqlSandbox::WaitForWriter(void* context, int attempts) {
  auto& sandbox = *static_cast<SqlSandbox*>(context);
  const steady_clock::time_point now = steady_clock::now();
  if (attempts == 0) sandbox.wait_start_ = now;
  if (now - sandbox.wait_start_ >= kLongestWait) return 0;
  if (sandbox.budget_.IsPastDeadline()) {
    sandbox.budget_.Refuse(SqlBudget::Refusal::kTime);
    return 0;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(1 << std::min(attempts, 6)));
  return 1;
}

}  // namespace orvane
