/*
 * Runs SQL that would take endless time, memory or stack, and checks that the limits end it with
 * an error that names the setting while the connection goes on working. Statements are built from
 * an endless recursive query and run on databases in memory or in a temporary folder. Where a
 * failure could end the process, or the settings are read once per process, the case runs in a
 * child process that reports through its exit code and its error output. A limit of 0 seconds or 0
 * MiB means no limit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <functional>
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
  // The query itself has no end. What a caller appends belongs to the outer SELECT: a LIMIT stops
  // it, as SQLite makes the rows only as they are asked for, while `WHERE n < 0` lets it run on
  // without giving a single row.
  return u"WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c) SELECT " +
         std::u16string(expression) + u" FROM c";
}

/// The description of the thread's error information.
std::string LastError() {
  // Error information belongs to a thread, so this must be called on the thread that ran the
  // statement, before another call there replaces it.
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
  // None of these gives a row before the limit: the first filters out every row, the second counts
  // 10^10 combinations of ten rows, and the third needs the end of an endless input. The second
  // also has statements before the slow one, which succeed.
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
    // The same connection is used again, so the limit must end only the call that ran into it and
    // start afresh for the next one.
    EXPECT_EQ(database.Run(u"SELECT 6 * 7", rows), S_OK);
    // A table of rows is held by column: the first index picks the column, the second the row.
    EXPECT_EQ(rows.at(0).values.at(0).lVal, 42);
  }
}

/// The seconds that `body` takes.
double Seconds(const auto& body) {
  const auto start = std::chrono::steady_clock::now();
  body();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// `count` views, each of the one before; the first has `n` from 1 to 100.
std::u16string Views(int count) {
  // The LIMIT in the first view keeps the whole chain finite. For a count of 4000 the last view is
  // v3999, and reading it makes SQLite expand all the views below it.
  std::u16string sql = u"CREATE VIEW v0 AS " + Endless(u"n") + u" LIMIT 100;";
  for (int i = 1; i < count; ++i) {
    sql += u"CREATE VIEW v" + Utf8ToWide(std::to_string(i)) + u" AS SELECT n FROM v" +
           Utf8ToWide(std::to_string(i - 1)) + u";";
  }
  return sql;
}

TEST(SqlLimits, BoundAWholeCallPreparingAndLongFunctionsIncluded) {
  const test::TempFolder folder;
  const std::u16string path = Utf8ToWide(folder / "chain.db");
  {
    // The setup has no time limit, as creating 4000 views is not what is measured. Its connection
    // closes at the end of this block, before the cases open the same file.
    SqliteDatabase setup(SqlLimits{.time = 0s, .mebibytes = 0});
    RowTable rows;
    ASSERT_EQ(setup.Open(path), S_OK);
    ASSERT_EQ(setup.Run(u"CREATE TABLE t (n); INSERT INTO t " + Endless(u"n") + u" LIMIT 300;" +
                            Views(4000),
                        rows),
              S_OK);
  }
  std::u16string many;  // Statements that each end well within the limit.
  for (int i = 0; i < 60; ++i)
    many += u"SELECT max(n) FROM (" + Endless(u"n") + u" LIMIT 2000000);";
  // Each place of a long text, then most of a long pattern, is compared.
  const std::u16string text = u"SELECT printf('%.*c', 1000000, 'a') ";
  // The cases spend their time in different places: many short statements in one call, the
  // preparing of a deep chain of views, and single calls of a function. In the last, the pattern's
  // 20000 letters fit at nearly each of 1000000 places and only the final 'b' fails, which makes
  // about 2 * 10^10 comparisons. SQLite regards one function call as a single step, so a check
  // between steps would come too late.
  const std::u16string kCases[] = {
      many,
      u"SELECT count(*) FROM v3999",
      text + u"LIKE '%' || printf('%.*c', 20000, 'a') || 'b'",
      text + u"GLOB '*' || printf('%.*c', 20000, 'a') || 'b'",
      text + u"GLOB '*' || replace(printf('%.*c', 10000, 'a'), 'a', '[a]') || 'b'",
      text + u"LIKE '%' || printf('%.*c', 20000, 'a') || 'b' ESCAPE '!'",
  };
  for (const std::u16string& sql : kCases) {
    SqliteDatabase database(SqlLimits{.time = 2s, .mebibytes = 0});
    ASSERT_EQ(database.Open(Utf8ToWide(folder / "chain.db")), S_OK);
    RowTable rows;
    std::string error;
    const double seconds = Seconds([&] {
      EXPECT_EQ(database.Run(sql, rows), E_FAIL);
      error = LastError();
    });
    const std::string shown = WideToUtf8(sql.substr(0, 80));
    EXPECT_EQ(error,
              "The statement ran past its time limit of 2 s, which ORVANE_SQL_TIME_LIMIT "
              "sets.")
        << shown;
    // The error must come at most one second after the limit of 2 s, which leaves room for a slow
    // machine but not for a function that runs to its end.
    EXPECT_LT(seconds, 3) << shown;
    EXPECT_EQ(database.Run(u"SELECT 6 * 7", rows), S_OK);
  }
}

// Runs the same setup and query on a plain SQLite connection and on a limited one, and compares
// the results as one string. The values cover what searching by bytes and by characters treats
// differently: BLOBs, a zero byte, broken UTF-8, NULL, numbers, empty texts, letters beyond ASCII
// and unusual patterns. The last check is about speed alone.
TEST(SqlLimits, GiveTheResultsOfSqlitesOwnFunctionsInTimeInTheirLengths) {
  // In a table, so that SQLite's own functions meet the same values as ours.
  const std::u16string kSetup =
      u"CREATE TABLE v (a, b, c); INSERT INTO v VALUES"
      u" ('abcabc', 'bc', 'X'), ('ébcébc', 'bc', ''), ('aaaa', 'aa', 'aaa'), (x'00ff00ff', x'ff', "
      u"x''),"
      u" ('a' || char(0) || 'b', char(0), 'z'), (12.5, 2, 7), (NULL, 'a', 'b'), ('', '', ''),"
      u" (x'80c3a9', x'a9', 'q'), ('xé', CAST(x'a9' AS TEXT), '-'), ('ééaé', 'é', 'ae'),"
      u" ('HeLLo wOrld', 'H_l%', '!'), ('a%b_c', 'a!%b!_c', '!'), ('[x]y', '[[]x]?', 'x'),"
      u" ('abc', '*[^a-b]', 'c'), ('abc', '[]a]*', 'a'), ('ÄÖ', 'äö', 'Ä'), ('a-z', '[a-]*', '-')";
  // In hexadecimal, so that no conversion stands between the bytes.
  std::u16string query = u"SELECT 'row'";
  for (const char16_t* result :
       {u"instr(a, b)", u"instr(b, a)", u"replace(a, b, c)", u"replace(a, c, b)", u"ltrim(a, b)",
        u"rtrim(a, c)", u"trim(a, b || c)", u"a LIKE b", u"a LIKE b ESCAPE '!'", u"b GLOB a",
        u"a GLOB b", u"a LIKE b ESCAPE substr(c || '!', 1, 1)"}) {
    query += u", coalesce(hex(" + std::u16string(result) + u"), 'null')";
  }
  const std::u16string kQuery = query + u" FROM v";
  sqlite3* plain = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &plain), SQLITE_OK);
  std::string expected;
  // SQLite calls this once for each row with its values as text, or null for NULL. Returning 0
  // lets the query go on, and another value would abort it.
  const auto gather = [](void* into, int count, char** values, char**) {
    for (int i = 0; i < count; ++i)
      *static_cast<std::string*>(into) += (values[i] ? values[i] : "?") + std::string(" ");
    return 0;
  };
  char* message = nullptr;
  // The setup gives no rows, so only the query's values are gathered, although both run in one
  // call.
  sqlite3_exec(plain, WideToUtf8(kSetup + u";" + kQuery).c_str(), gather, &expected, &message);
  sqlite3_free(message);
  sqlite3_close(plain);
  SqliteDatabase database(SqlLimits{.time = 2s, .mebibytes = 0});
  RowTable rows;
  ASSERT_EQ(database.Open(u":memory:"), S_OK);
  ASSERT_EQ(database.Run(kSetup, rows), S_OK);
  const HRESULT outcome = database.Run(kQuery, rows);
  // A failure puts its message in place of the results, so the comparison below shows why the
  // query failed.
  std::string got = outcome == S_OK ? "" : LastError();
  // The table is held by column but SQLite reported row by row, so the rows form the outer loop to
  // give the same order. Each value is a text, which makes reading `bstrVal` valid.
  for (std::size_t row = 0; outcome == S_OK && row < rows.at(0).values.size(); ++row) {
    for (const RowColumn& column : rows) {
      got += WideToUtf8(BstrView(column.values.at(row).bstrVal)) + ' ';
    }
  }
  EXPECT_EQ(got, expected);
  // Comparing 2000000 letters at each of 2000000 starts would take 4 * 10^12 steps, so `instr` and
  // `replace` must get by with time that grows with the lengths and not with their product. For
  // `ltrim` the matching 'a' comes last in the set of characters, which makes a plain search of
  // the set for each letter just as slow.
  EXPECT_EQ(
      Outcome({.time = 2s, .mebibytes = 0},
              u"SELECT instr(printf('%.*c', 4000000, 'a'), printf('%.*cb', 2000000, 'a')),"
              u" length(replace(printf('%.*c', 4000000, 'a'), printf('%.*cb', 2000000, 'a'), 'x')),"
              u" length(ltrim(printf('%.*c', 4000000, 'a'), printf('%.*ca', 2000000, 'b')))"),
      "");
}

/// Runs `body` on a thread of a small stack, such as a web server may give, and waits for it.
void OnSmallStack(const std::function<void()>& body) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  // One MiB. The standard library's threads cannot be given a stack size, hence the use of pthread
  // here.
  pthread_attr_setstacksize(&attributes, 1 << 20);
  pthread_t thread;
  auto run = [](void* function) -> void* {
    (*static_cast<const std::function<void()>*>(function))();
    return nullptr;
  };
  // The lambda captures nothing, so it converts to a plain function pointer and gets `body`
  // through the void pointer. The address stays valid because the join below comes before this
  // function returns.
  pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&body));
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

/// Views, subqueries of views, triggers and common tables that nest deeper than the stack takes.
TEST(SqlLimits, EndAStatementThatNestsTooDeeplyAndNotTheProcess) {
  // In this style the child starts the test program anew instead of going on from a fork, so it
  // does not depend on threads or locks of the parent.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  constexpr int kDepth = 4000;
  std::u16string triggers = u"CREATE TABLE t0 (n);";
  std::u16string tables = u"WITH c0(n) AS (SELECT 1)";
  // Each step adds a level: inserting into t0 fires r1, which inserts into t1, and so on to t3999,
  // and each common table reads the one before it.
  for (int i = 1; i < kDepth; ++i) {
    const std::u16string at = Utf8ToWide(std::to_string(i));
    const std::u16string before = Utf8ToWide(std::to_string(i - 1));
    triggers += u"CREATE TABLE t" + at + u" (n); CREATE TRIGGER r" + at + u" AFTER INSERT ON t" +
                before + u" BEGIN INSERT INTO t" + at + u" VALUES (new.n); END;";
    tables += u", c" + at + u"(n) AS (SELECT n FROM c" + before + u")";
  }
  const std::string nests =
      "The statement nests too deeply: its views, triggers or subqueries would use up the stack "
      "of its thread.";
  const struct {
    std::u16string setup, sql;
    std::string error;
  } kCases[] = {
      {Views(kDepth), u"SELECT * FROM v3999", nests},
      {Views(kDepth), u"SELECT (SELECT max(n) FROM v3999) + 1", nests},
      {triggers, u"INSERT INTO t0 VALUES (1)", nests},
      {u"", tables + u" SELECT * FROM c3999", nests},
  };
  for (const auto& [setup, sql, error] : kCases) {
    // The child exits with 2 when the setup fails, with 1 when the connection no longer works
    // afterwards, and with 0 otherwise. An overflowing stack would end it by a signal, which
    // matches none of these. Only the nested statement runs on the small stack.
    EXPECT_EXIT(
        {
          SqliteDatabase database(SqlLimits{.time = 0s, .mebibytes = 0});
          RowTable rows;
          if (database.Open(u":memory:") != S_OK || database.Run(setup, rows) != S_OK) std::exit(2);
          OnSmallStack([&] {
            // If the statement succeeds, an empty line is printed, which the expected message does
            // not match. The error is read here because it belongs to this thread.
            const bool fails = database.Run(sql, rows) == E_FAIL;
            std::fprintf(stderr, "%s\n", fails ? LastError().c_str() : "");
          });
          std::exit(database.Run(u"SELECT 6 * 7", rows) == S_OK ? 0 : 1);
        },
        testing::ExitedWithCode(0), "^" + error + "\n")
        << WideToUtf8(sql.substr(0, 60));
  }
}

TEST(SqlLimits, HoldForEachConnectionOnItsOwnThread) {
  const SqlLimits limits{.time = 1s, .mebibytes = 0};
  // The outcomes are declared outside the block and their number is fixed, so the threads'
  // references into the vector stay valid until they have finished.
  std::vector<std::string> outcomes(4);
  {
    // Leaving the block joins these threads, so all the outcomes are written before they are
    // compared.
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
  // BEGIN IMMEDIATE takes the write lock at once, and there is no COMMIT, so the other connection
  // waits in vain. Its wait must end with the error for the time limit and not with SQLite's own
  // message about a locked database.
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
    // Linux gives the peak in kB after the six characters of the name: "VmHWM:  204800 kB" is read
    // as 204800 and returned as 200.
    if (line.starts_with("VmHWM:")) return std::atol(line.c_str() + 6) / 1024;
  }
  return -1;
}

#ifdef __SANITIZE_ADDRESS__
constexpr bool kMeasuresPeak = false;  // Its own bookkeeping takes memory besides.
#else
constexpr bool kMeasuresPeak = true;
#endif

// Writing 5 resets the peak to the memory in use now. The temporary stream closes at the end of
// the statement, which is when the write reaches the kernel.
void ForgetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

TEST(SqlLimits, EndAStatementWhoseRowsOrValuesPassTheMemoryLimit) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  constexpr long kLimit = 200;
  const std::string pages_error =
      "The statement's data in memory passed the memory limit of 200 MiB, which "
      "ORVANE_SQL_MEMORY_LIMIT sets.";
  // Where SQLite and the rows both hold much, either may pass the limit first.
  const std::string either_error =
      "The statement's (rows|data in memory) passed the memory limit of 200 MiB, which "
      "ORVANE_SQL_MEMORY_LIMIT sets.";
  const std::string value_error =
      "A text or BLOB passed the longest that may be built, 209715200 bytes, which "
      "ORVANE_SQL_MEMORY_LIMIT bounds: string or blob too big";
  // One value of 200000000 bytes is still below the longest of 200 * 1024 * 1024 = 209715200, so
  // it passes the check of lengths. The second value beside it takes the total past the limit.
  const std::u16string eight = u"randomblob(200000000), randomblob(200000000)";
  // The expected errors are parts of regular expressions. An empty one stands for a statement that
  // must succeed.
  const std::pair<std::u16string, std::string> kCases[] = {
      {Endless(u"n"), either_error},
      {Endless(u"n, n * 0.5, printf('%.*c', n % 2000, 'x'), randomblob(n % 100)"), either_error},
      // Numbers in a column that holds a text are held as texts, which take more.
      {u"SELECT CASE n WHEN 1 THEN 'a' ELSE n + 0.5 END FROM (" + Endless(u"n") +
           u" LIMIT 4000000)",
       either_error},
      {u"CREATE TABLE t AS " + Endless(u"zeroblob(100000)"), pages_error},
      {u"PRAGMA temp_store = MEMORY; CREATE TEMP TABLE t AS " + Endless(u"randomblob(10000)"),
       pages_error},
      {u"PRAGMA temp.cache_size = -10000000; CREATE TEMP TABLE t AS " + Endless(u"zeroblob(1000)"),
       pages_error},
      {u"SELECT zeroblob(1e9)", value_error},
      {u"SELECT length(hex(zeroblob(150 * 1024 * 1024)))", value_error},
      // Held by SQLite and by the rows at once, so under half the limit.
      {u"SELECT zeroblob(90 * 1024 * 1024)", ""},
  };
  // Few steps, one wide row, JSON and what a call holds besides, all counted as allocated. They
  // are about the peak, which a sanitizer's build does not measure, and take it minutes.
  const std::pair<std::u16string, std::string> kPeakCases[] = {
      // Few steps, one wide row, JSON and what a call holds besides, all counted as allocated.
      {u"CREATE TABLE w (a, b, c, d, e, f, g, h); INSERT INTO w VALUES (" + eight + u", " + eight +
           u", " + eight + u", " + eight + u")",
       pages_error},
      {u"SELECT " + eight + u", " + eight + u", " + eight, pages_error},
      {u"SELECT json_array_length('[' || replace(printf('%.*c', 30000000, 'x'), 'x', '0,') || "
       u"'0]')",
       pages_error},
      {u"SELECT json_group_array(printf('%.*c', 1000, 'x')) FROM (" + Endless(u"n") + u")",
       pages_error},
      {u"SELECT zeroblob(100000000), zeroblob(100000000), zeroblob(100000000)", pages_error},
      {u"PRAGMA temp_store = MEMORY; SELECT * FROM (" + Endless(u"randomblob(100)") +
           u") ORDER BY 1",
       pages_error},
      {u"PRAGMA temp_store = MEMORY; SELECT DISTINCT * FROM (" + Endless(u"randomblob(100)") + u")",
       either_error},
      {u"SELECT randomblob(150000000); SELECT randomblob(150000000)", either_error},
  };
  std::vector<std::pair<std::u16string, std::string>> cases(std::begin(kCases), std::end(kCases));
  if (kMeasuresPeak) cases.insert(cases.end(), std::begin(kPeakCases), std::end(kPeakCases));
  for (const auto& [sql, error] : cases) {
    // Each case has a process of its own, so one peak cannot hide in another's. The child fails
    // when its peak passes 200 + 64 = 264 MiB, or 354 MiB when the 90 MiB of a successful result
    // are still held. The time limit of 60 s is there only to end a statement that the memory
    // limit misses, whose error would then not match.
    EXPECT_EXIT(
        {
          ForgetPeak();
          const std::string outcome = Outcome({.time = 60s, .mebibytes = kLimit}, sql);
          const long peak = PeakMebibytes();
          std::fprintf(stderr, "%s\npeak %ld MiB\n", outcome.c_str(), peak);
          // The rows of a query that succeeds are held still.
          const long rows = outcome.empty() ? 90 : 0;
          if (kMeasuresPeak && peak > kLimit + 64 + rows) std::exit(1);
          std::exit(0);
        },
        testing::ExitedWithCode(0), "^" + error + "\npeak")
        << WideToUtf8(sql);
  }
}

/// Sets or, for null, removes a variable of the environment.
void SetSetting(std::string_view name, const char* value) {
  // A string_view need not end in a zero byte, which `setenv` and `unsetenv` require, hence the
  // copy.
  const std::string variable(name);
  value ? setenv(variable.c_str(), value, 1) : unsetenv(variable.c_str());
}

TEST(SqlLimits, NameTheSettingOnlyForALengthThatItBounds) {
  // The smaller bound wins: 100 MiB are 104857600 bytes, below SQLite's 1000000000, so the message
  // names the setting. With 2048 MiB or no limit SQLite's own bound comes first, and raising the
  // setting would not help.
  const std::pair<SqlLimits, std::string> kCases[] = {
      {{.time = 60s, .mebibytes = 100},
       "A text or BLOB passed the longest that may be built, 104857600 bytes, which "
       "ORVANE_SQL_MEMORY_LIMIT bounds: string or blob too big"},
      {{.time = 60s, .mebibytes = 2048},
       "A text or BLOB passed the longest that may be built, 1000000000 bytes, the most that "
       "SQLite builds: string or blob too big"},
      {{.time = 60s, .mebibytes = 0},
       "A text or BLOB passed the longest that may be built, 1000000000 bytes, the most that "
       "SQLite builds: string or blob too big"},
  };
  for (const auto& [limits, error] : kCases) {
    EXPECT_EQ(Outcome(limits, u"SELECT zeroblob(1000000001)"), error) << limits.mebibytes;
  }
}

TEST(SqlLimits, AreReadFromTheEnvironmentOnce) {
  // A process reads them once, so each case is a process of its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Gives the two settings and the seconds and MiB read from them. Unset variables and texts that
  // are not plain whole numbers, such as "1.5", "-5" or one with a blank, give the defaults 60 and
  // 2048, while 0 is kept. Larger numbers are cut to 2^32 seconds and 2^40 MiB.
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
    // The child reads the limits, changes both variables to 5 and reads again. The same pair must
    // be printed twice, which shows that the second call did not look at the environment.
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
  // The variables are removed again so that they do not reach tests that run later in this
  // process.
  SetSetting(SqlLimits::kTimeSetting, nullptr);
  SetSetting(SqlLimits::kMemorySetting, nullptr);
}

TEST(SqlLimits, EndAScriptsStatementWithAnErrorThatNamesTheSetting) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The variables must be set before the child first needs its limits, as it reads them only once.
  SetSetting(SqlLimits::kTimeSetting, "1");
  SetSetting(SqlLimits::kMemorySetting, "100");
  // The first query gives no row and meets the time limit. The second holds 1000000 bytes a row,
  // so its rows pass 100 MiB, or 104857600 bytes, at about the 105th. `On Error Resume Next` lets
  // the script print each error, of which 80004005 is E_FAIL, and the final 42 shows that the same
  // connection still works. The output goes to stderr because that is what the test compares.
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
