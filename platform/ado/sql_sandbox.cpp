#include "platform/ado/sql_sandbox.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <concepts>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/system/ascii.h"
#include "platform/system/code_page.h"

namespace orvane {
namespace {

using std::chrono::steady_clock;

/// How long a statement waits for another connection that writes to the same file, at most.
constexpr auto kLongestWait = std::chrono::seconds(5);

/// How many virtual machine steps pass between two looks at the clock.
constexpr int kStepsBetweenChecks = 1000;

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

std::u16string Text(std::string_view text) { return Utf8ToWide(text); }

/// What was passed, the limit with its unit, and the setting that makes the limit.
std::u16string Beyond(std::string_view passed, std::integral auto limit, std::string_view unit,
                      std::string_view setting) {
  return Text(std::string(passed) + std::to_string(limit) + std::string(unit) + ", which " +
              std::string(setting) + " sets.");
}

/// Pragmas whose setting holds for every connection of the process, for as long as it runs.
bool IsProcessWide(std::string_view pragma) {
  constexpr std::string_view kProcessWide[] = {"hard_heap_limit", "soft_heap_limit",
                                               "temp_store_directory", "data_store_directory"};
  return std::ranges::find(kProcessWide, pragma) != std::end(kProcessWide);
}

/// Without a journal, or with one only in memory, a crash in a transaction corrupts the file.
bool IsUnsafeJournal(std::string_view mode) { return mode == "off" || mode == "memory"; }

bool HasFile(sqlite3* database, const char* schema) {
  const char* file = sqlite3_db_filename(database, schema ? schema : "main");
  return file && *file;
}

}  // namespace

bool SqlSandbox::Install(sqlite3* database) {
  database_ = database;
  if (!ApplySettings(database)) return false;
  if (const std::size_t bytes = limits_.Bytes()) {
    sqlite3_limit(database, SQLITE_LIMIT_LENGTH,
                  static_cast<int>(std::min<std::size_t>(bytes, INT_MAX)));
  }
  sqlite3_busy_handler(database, &WaitForWriter, this);
  sqlite3_progress_handler(database, kStepsBetweenChecks, &CheckProgress, this);
  return sqlite3_set_authorizer(database, &Authorize, this) == SQLITE_OK;
}

void SqlSandbox::BeginStatement() {
  deadline_ = steady_clock::now() + limits_.time;
  cached_at_start_ = CachedBytes();
  is_preparing_ = true;
  refusal_.clear();
}

std::u16string SqlSandbox::Explain(sqlite3* database) const {
  if (!refusal_.empty()) return refusal_;
  const std::u16string message = Text(sqlite3_errmsg(database));
  if (sqlite3_extended_errcode(database) != SQLITE_TOOBIG || is_preparing_ || !limits_.Bytes()) {
    return message;
  }
  const int longest = sqlite3_limit(database, SQLITE_LIMIT_LENGTH, -1);
  return Text("A text or BLOB passed the longest that may be built, " + std::to_string(longest) +
              " bytes, which " + std::string(SqlLimits::kMemorySetting) + " bounds: ") +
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
                                                  const char* schema) const {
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
  const std::string value = ToAsciiLower(std::string(second ? second : ""));
  if (IsProcessWide(pragma)) {
    return Text("PRAGMA " + pragma + " is not allowed: it would hold for the whole process.");
  }
  if (pragma == "trusted_schema" && second) {
    return Text("PRAGMA trusted_schema cannot be set: no schema is trusted.");
  }
  if (pragma == "busy_timeout" && second) {
    return Text("PRAGMA busy_timeout cannot be set: the wait for another writer is bounded.");
  }
  if (pragma == "journal_mode" && IsUnsafeJournal(value) && HasFile(database_, schema)) {
    return Text("PRAGMA journal_mode = " + std::string(second) +
                " is not allowed: a crash in a transaction would corrupt the database.");
  }
  return std::nullopt;
}

bool SqlSandbox::IsPastDeadline() const {
  return limits_.time.count() && steady_clock::now() >= deadline_;
}

/// SQLite counts in an `int`, which passes 2 GiB as a negative number.
std::int64_t SqlSandbox::CachedBytes() const {
  int bytes = 0, highest = 0;
  sqlite3_db_status(database_, SQLITE_DBSTATUS_CACHE_USED, &bytes, &highest, 0);
  return bytes < 0 ? std::int64_t(1) << 32 : bytes;
}

void SqlSandbox::RefuseForTime() {
  refusal_ = Beyond("The statement ran past its time limit of ", limits_.time.count(), " s",
                    SqlLimits::kTimeSetting);
}

int SqlSandbox::CheckProgress(void* context) {
  auto& sandbox = *static_cast<SqlSandbox*>(context);
  if (sandbox.IsPastDeadline()) {
    sandbox.RefuseForTime();
    return 1;
  }
  const auto limit = static_cast<std::int64_t>(sandbox.limits_.Bytes());
  if (limit && sandbox.CachedBytes() - sandbox.cached_at_start_ > limit) {
    sandbox.refusal_ = Beyond("The statement's data in memory passed the memory limit of ",
                              sandbox.limits_.mebibytes, " MiB", SqlLimits::kMemorySetting);
    return 1;
  }
  return 0;
}

int SqlSandbox::WaitForWriter(void* context, int attempts) {
  auto& sandbox = *static_cast<SqlSandbox*>(context);
  const steady_clock::time_point now = steady_clock::now();
  if (attempts == 0) sandbox.wait_start_ = now;
  if (now - sandbox.wait_start_ >= kLongestWait) return 0;
  if (sandbox.IsPastDeadline()) {
    sandbox.RefuseForTime();
    return 0;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(1 << std::min(attempts, 6)));
  return 1;
}

}  // namespace orvane
