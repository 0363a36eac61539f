#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/ado/sqlite_database.h"
#include "platform/com/com_ptr.h"
#include "platform/com/error_info.h"
#include "platform/system/code_page.h"
#include "tests/support/files.h"
#include "tests/support/script.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// Rows without end, each the value of `expression` for a number `n` that counts up from 1.
std::u16string Endless(std::u16string_view expression) {
  return u"WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c) SELECT " +
         std::u16string(expression) + u" FROM c";
}

/// The description of the thread's error information.
std::string LastError() {
  ComPtr<IErrorInfo> error;
  Bstr description;
  if (GetErrorInfo(0, error.Receive()) != S_OK) return "";
  error->GetDescription(description.Receive());
  return WideToUtf8(description.view());
}

/// Runs the SQL on a new database in memory, and gives its error, or "" when it succeeds.
std::string Outcome(const SqlLimits& limits, std::u16string_view sql) {
  SqliteDatabase database(limits);
  RowTable rows;
  if (FAILED(database.Open(u":memory:"))) return LastError();
  return SUCCEEDED(database.Run(sql, rows)) ? "" : LastError();
}

constexpr char kTimeError[] =
    "The statement ran past its time limit of 1 s, which ORVANE_SQL_TIME_LIMIT sets.";

TEST(SqlLimits, EndAStatementAtItsTimeLimitAndLeaveTheConnectionAtWork) {
  const SqlLimits limits{.time = 1s, .mebibytes = 0};
  const std::u16string kStatements[] = {
      Endless(u"n") + u" WHERE n < 0",
      u"CREATE TABLE t (n); INSERT INTO t " + Endless(u"n") +
          u" LIMIT 10;"
          u"SELECT count(*) FROM t, t, t, t, t, t, t, t, t, t",
      u"SELECT max(n) FROM (" + Endless(u"n") + u")",
  };
  for (const std::u16string& sql : kStatements) {
    SqliteDatabase database(limits);
    RowTable rows;
    ASSERT_EQ(database.Open(u":memory:"), S_OK);
    EXPECT_EQ(database.Run(sql, rows), E_FAIL) << WideToUtf8(sql);
    EXPECT_EQ(LastError(), kTimeError) << WideToUtf8(sql);
    EXPECT_EQ(database.Run(u"SELECT 6 * 7", rows), S_OK);
    EXPECT_EQ(rows.at(0).values.at(0).lVal, 42);
  }
}

TEST(SqlLimits, HoldForEachConnectionOnItsOwnThread) {
  const SqlLimits limits{.time = 1s, .mebibytes = 0};
  std::vector<std::string> outcomes(4);
  {
    std::vector<std::jthread> threads;
    for (std::string& outcome : outcomes) {
      threads.emplace_back([&] { outcome = Outcome(limits, Endless(u"n") + u" WHERE n < 0"); });
    }
    // Meanwhile a connection without a limit works on.
    EXPECT_EQ(Outcome({.time = 0s, .mebibytes = 0},
                      u"SELECT count(*) FROM (" + Endless(u"n") + u" LIMIT 5000000)"),
              "");
  }
  EXPECT_THAT(outcomes, testing::Each(kTimeError));
}

TEST(SqlLimits, EndTheWaitForAnotherWriterAtTheTimeLimit) {
  const test::TempFolder folder;
  const std::u16string path = Utf8ToWide(folder / "shop.db");
  SqliteDatabase writer(SqlLimits{}), waiter(SqlLimits{.time = 1s, .mebibytes = 0});
  RowTable rows;
  ASSERT_EQ(writer.Open(path), S_OK);
  ASSERT_EQ(writer.Run(u"CREATE TABLE t (n); BEGIN IMMEDIATE; INSERT INTO t VALUES (1)", rows),
            S_OK);
  ASSERT_EQ(waiter.Open(path), S_OK);
  EXPECT_EQ(waiter.Run(u"INSERT INTO t VALUES (2)", rows), E_FAIL);
  EXPECT_EQ(LastError(), kTimeError);
}

/// The most memory that the process has taken at once since the last `ForgetPeak`, in MiB.
long PeakMebibytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::atol(line.c_str() + 6) / 1024;
  }
  return -1;
}

#ifdef __SANITIZE_ADDRESS__
constexpr bool kMeasuresPeak = false;  // Its own bookkeeping takes memory besides.
#else
constexpr bool kMeasuresPeak = true;
#endif

void ForgetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

TEST(SqlLimits, EndAStatementWhoseRowsOrValuesPassTheMemoryLimit) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  constexpr long kLimit = 200;
  const std::string rows_error =
      "The statement's rows passed the memory limit of 200 MiB, which ORVANE_SQL_MEMORY_LIMIT "
      "sets.";
  const std::string pages_error =
      "The statement's data in memory passed the memory limit of 200 MiB, which "
      "ORVANE_SQL_MEMORY_LIMIT sets.";
  const std::string value_error =
      "A text or BLOB passed the longest that may be built, 209715200 bytes, which "
      "ORVANE_SQL_MEMORY_LIMIT bounds: string or blob too big";
  const std::pair<std::u16string, std::string> kCases[] = {
      {Endless(u"n"), rows_error},
      {Endless(u"n, n * 0.5, printf('%.*c', n % 2000, 'x'), randomblob(n % 100)"), rows_error},
      // Numbers in a column that holds a text are held as texts, which take more.
      {u"SELECT CASE n WHEN 1 THEN 'a' ELSE n + 0.5 END FROM (" + Endless(u"n") +
           u" LIMIT 4000000)",
       rows_error},
      {u"CREATE TABLE t AS " + Endless(u"zeroblob(100000)"), pages_error},
      {u"PRAGMA temp_store = MEMORY; CREATE TEMP TABLE t AS " + Endless(u"randomblob(10000)"),
       pages_error},
      {u"PRAGMA temp.cache_size = -10000000; CREATE TEMP TABLE t AS " + Endless(u"zeroblob(1000)"),
       pages_error},
      {u"SELECT zeroblob(1e9)", value_error},
      {u"SELECT length(hex(zeroblob(150 * 1024 * 1024)))", value_error},
      {u"SELECT zeroblob(150 * 1024 * 1024)", ""},
  };
  for (const auto& [sql, error] : kCases) {
    EXPECT_EXIT(
        {
          ForgetPeak();
          const std::string outcome = Outcome({.time = 60s, .mebibytes = kLimit}, sql);
          const long peak = PeakMebibytes();
          std::fprintf(stderr, "%s\npeak %ld MiB\n", outcome.c_str(), peak);
          if (kMeasuresPeak && peak > 2 * kLimit) std::exit(1);
          std::exit(0);
        },
        testing::ExitedWithCode(0), "^" + error + "\npeak")
        << WideToUtf8(sql);
  }
}

/// Sets or, for null, removes a variable of the environment.
void SetSetting(std::string_view name, const char* value) {
  const std::string variable(name);
  value ? setenv(variable.c_str(), value, 1) : unsetenv(variable.c_str());
}

TEST(SqlLimits, AreReadFromTheEnvironmentOnce) {
  // A process reads them once, so each case is a process of its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const struct {
    const char *time, *memory, *read;
  } kCases[] = {
      {nullptr, nullptr, "60 2048"},
      {"0", "0", "0 0"},
      {"1", "300", "1 300"},
      {"soon", "-5", "60 2048"},
      {"1.5", " 7", "60 2048"},
      {"", "7 ", "60 2048"},
      {"99999999999999999999", "1099511627777", "4294967296 1099511627776"},
  };
  for (const auto& [time, memory, read] : kCases) {
    SetSetting(SqlLimits::kTimeSetting, time);
    SetSetting(SqlLimits::kMemorySetting, memory);
    EXPECT_EXIT(
        {
          const SqlLimits& limits = SqlLimits::FromEnvironment();
          SetSetting(SqlLimits::kTimeSetting, "5");
          SetSetting(SqlLimits::kMemorySetting, "5");
          for (const SqlLimits& now : {limits, SqlLimits::FromEnvironment()}) {
            std::fprintf(stderr, "%lld %llu ", static_cast<long long>(now.time.count()),
                         static_cast<unsigned long long>(now.mebibytes));
          }
          std::exit(0);
        },
        testing::ExitedWithCode(0), std::string("^") + read + " " + read + " $")
        << (time ? time : "unset") << ", " << (memory ? memory : "unset");
  }
  SetSetting(SqlLimits::kTimeSetting, nullptr);
  SetSetting(SqlLimits::kMemorySetting, nullptr);
}

TEST(SqlLimits, EndAScriptsStatementWithAnErrorThatNamesTheSetting) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  SetSetting(SqlLimits::kTimeSetting, "1");
  SetSetting(SqlLimits::kMemorySetting, "100");
  EXPECT_EXIT(
      {
        std::fputs(test::ScriptOutput(R"v(
          Set db = CreateObject("ADODB.Connection")
          db.Open ":memory:"
          On Error Resume Next
          For Each sql In Array("SELECT max(n) FROM", "SELECT n, zeroblob(1000000) FROM")
            Set rows = db.Execute(sql & " (WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c) SELECT n FROM c)")
            WScript.Echo Hex(Err.Number), Err.Source, Err.Description
            Err.Clear
          Next
          WScript.Echo db.Execute("SELECT 6 * 7")(0))v")
                       .c_str(),
                   stderr);
        std::exit(0);
      },
      testing::ExitedWithCode(0),
      "^80004005 SQLite The statement ran past its time limit of 1 s, which "
      "ORVANE_SQL_TIME_LIMIT sets.\n"
      "80004005 SQLite The statement's rows passed the memory limit of 100 MiB, which "
      "ORVANE_SQL_MEMORY_LIMIT sets.\n42\n$");
  SetSetting(SqlLimits::kTimeSetting, nullptr);
  SetSetting(SqlLimits::kMemorySetting, nullptr);
}

}  // namespace
}  // namespace orvane
