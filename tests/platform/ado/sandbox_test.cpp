#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "tests/support/files.h"
#include "tests/support/script.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A database file with a table in a folder of its own, as a page keeps one.
const std::string kShop = R"v(
  folder = WScript.Arguments(0)
  Set db = CreateObject("ADODB.Connection")
  db.Open folder & "/shop.db"
  db.Execute "CREATE TABLE IF NOT EXISTS sales (n INTEGER, note TEXT);" & _
             "INSERT INTO sales VALUES (1, 'one'), (2, 'two')"
)v";

/// What a statement left behind in the process and the database: a new connection reads and
/// writes, and the file is whole.
const std::string kAfterwards = R"v(
  Set other = CreateObject("ADODB.Connection")
  other.Open folder & "/shop.db"
  other.Execute "CREATE TEMP TABLE scratch AS SELECT zeroblob(1000000) AS b;" & _
                "INSERT INTO sales SELECT count(*), 'after' FROM scratch"
  WScript.Echo other.Execute("PRAGMA integrity_check")(0), other.Execute("SELECT sum(n) FROM sales")(0)
)v";

/// The settings that a new connection has.
const std::string kSettings = R"v(
  WScript.Echo db.Execute("PRAGMA journal_mode")(0), db.Execute("PRAGMA synchronous")(0), _
               db.Execute("PRAGMA ignore_check_constraints")(0), db.Execute("PRAGMA cell_size_check")(0)
)v";

/// What SQLite's own check says of the database, from a connection that has none of our guards.
std::string IntegrityOf(const std::string& path) {
  sqlite3* database = nullptr;
  sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, "PRAGMA integrity_check", -1, &statement, nullptr);
  std::string outcome;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    outcome += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  }
  sqlite3_finalize(statement);
  sqlite3_close(database);
  return outcome;
}

TEST(Sandbox, RefusesSqlThatWouldOutlastOrLeaveItsConnection) {
  const std::pair<std::string, std::string> kCases[] = {
      {R"v(db.Execute "PRAGMA hard_heap_limit = 1")v",
       "PRAGMA hard_heap_limit is not allowed: it would hold for the whole process."},
      {R"v(db.Execute "PRAGMA Soft_Heap_Limit = 1")v", "PRAGMA soft_heap_limit is not allowed"},
      {R"v(db.Execute "PRAGMA temp_store_directory = '" & folder & "'")v",
       "PRAGMA temp_store_directory is not allowed"},
      {R"v(db.Execute "PRAGMA data_store_directory = '" & folder & "'")v",
       "PRAGMA data_store_directory is not allowed"},
      {R"v(db.Execute "SELECT * FROM pragma_soft_heap_limit")v",
       "PRAGMA soft_heap_limit is not allowed"},
      {R"v(db.Execute "ATTACH '" & folder & "/shell.php' AS x; CREATE TABLE x.t (a)")v",
       "ATTACH is not allowed: SQL reaches only its own database."},
      {R"v(db.Execute "ATTACH 'file:" & folder & "/shop.db?nolock=1' AS c")v", "ATTACH is not"},
      {R"v(db.Execute "ATTACH ':memory:' AS m")v", "ATTACH is not allowed"},
      {R"v(db.Execute "DETACH temp")v", "DETACH is not allowed"},
      {R"v(db.Execute "VACUUM INTO '" & folder & "/copy.php'")v",
       "VACUUM INTO is not allowed: SQL makes no file."},
      {R"v(db.Execute "VACUUM main INTO 'file:" & folder & "/copy.php?nolock=1'")v",
       "VACUUM INTO is not allowed"},
      {R"v(db.Execute "PRAGMA trusted_schema = ON")v", "PRAGMA trusted_schema cannot be set"},
      {R"v(db.Execute "PRAGMA busy_timeout = 2000000000")v", "PRAGMA busy_timeout cannot be set"},
      {R"v(db.Execute "PRAGMA journal_mode = MEMORY")v",
       "PRAGMA journal_mode = MEMORY is not allowed: a crash in a transaction would corrupt"},
      {R"v(db.Execute "PRAGMA main.journal_mode = 'off'")v", "PRAGMA journal_mode = off is not"},
      // Journals that a crash corrupts, that stay beside the database, or that change the file for
      // every program, however SQLite reads their names.
      {R"v(db.Execute "PRAGMA journal_mode = mem")v", "PRAGMA journal_mode = mem is not allowed"},
      {R"v(db.Execute "PRAGMA journal_mode = m")v", "a crash in a transaction would corrupt"},
      {R"v(db.Execute "PRAGMA journal_mode = MEMO")v", "PRAGMA journal_mode = MEMO is not"},
      {R"v(db.Execute "PRAGMA journal_mode = o")v", "a crash in a transaction would corrupt"},
      {R"v(db.Execute "PRAGMA journal_mode = PERSIST; DELETE FROM sales")v",
       "PRAGMA journal_mode = PERSIST is not allowed: it would leave a journal beside"},
      {R"v(db.Execute "PRAGMA journal_mode = t; DELETE FROM sales")v", "leave a journal beside"},
      {R"v(db.Execute "PRAGMA main.journal_mode = 'TRUNCATE'")v", "leave a journal"},
      {R"v(db.Execute "PRAGMA main.journal_mode = 'wAl'")v",
       "it would change the file for every program"},
      {R"v(db.Execute "PRAGMA temp.journal_mode = OFF")v", "a crash in a transaction would"},
      // Settings that would map the file, store what breaks a constraint, or weaken the checks.
      {R"v(db.Execute "PRAGMA mmap_size = 268435456")v",
       "PRAGMA mmap_size cannot be set: SQL sets only application_id"},
      {R"v(db.Execute "CREATE TABLE c (n CHECK (n > 0)); PRAGMA ignore_check_constraints = 1;" & _
                      "INSERT INTO c VALUES (-1)")v",
       "PRAGMA ignore_check_constraints cannot be set"},
      {R"v(db.Execute "PRAGMA writable_schema = RESET")v", "PRAGMA writable_schema cannot be"},
      {R"v(db.Execute "PRAGMA cell_size_check = banana")v", "PRAGMA cell_size_check cannot be"},
      {R"v(db.Execute "PRAGMA schema_version = 1")v", "PRAGMA schema_version cannot be set"},
      {R"v(db.Execute "PRAGMA locking_mode = EXCLUSIVE")v", "PRAGMA locking_mode cannot be set"},
      {R"v(db.Execute "PRAGMA threads = 4")v", "PRAGMA threads cannot be set"},
      {R"v(db.Execute "PRAGMA case_sensitive_like = 1")v",
       "PRAGMA case_sensitive_like is not allowed: SQL uses only the pragmas that report"},
      {R"v(db.Execute "PRAGMA vdbe_trace = 1")v", "PRAGMA vdbe_trace is not allowed"},
      // Read back, since SQLite reads many spellings of it.
      {R"v(db.Execute "PRAGMA synchronous = OFF; INSERT INTO sales VALUES (3, 'x')")v",
       "PRAGMA synchronous = OFF is not allowed: a crash of the system could lose"},
      {R"v(db.Execute "PRAGMA synchronous = 'no'")v", "PRAGMA synchronous = OFF is not"},
      {R"v(db.Execute "PRAGMA synchronous = 8")v", "PRAGMA synchronous = OFF is not"},
      {R"v(db.Execute "PRAGMA synchronous = OFF is not"
           db.Execute "SELECT 1")v",
       "PRAGMA synchronous = OFF is not allowed"},
      {R"v(db.Execute "SELECT sqlite_log(1, 'forged')")v",
       "The function sqlite_log is not allowed: it writes to the process's log."},
      {R"v(db.Close : db.Open "file:" & folder & "/shop.db?nolock=1")v",
       "SQLite: A URI is not allowed: give a file's path."},
  };
  for (const auto& [statement, message] : kCases) {
    const TempFolder folder;
    EXPECT_THAT(RunScript(kShop + statement, {folder.path()}).errors, HasSubstr(message))
        << statement;
    EXPECT_EQ(ScriptOutput(kShop + kAfterwards, {folder.path()}), "ok 7\n") << statement;
    EXPECT_EQ(IntegrityOf(folder / "shop.db"), "ok") << statement;
    EXPECT_EQ(ScriptOutput(kShop + kSettings, {folder.path()}), "delete 2 0 1\n") << statement;
    EXPECT_THAT(folder.Names(), ElementsAre("shop.db")) << statement;
    EXPECT_EQ(sqlite3_hard_heap_limit64(-1), 0) << statement;
    EXPECT_EQ(sqlite3_soft_heap_limit64(-1), 0) << statement;
    EXPECT_EQ(sqlite3_temp_directory, nullptr) << statement;
  }
}

TEST(Sandbox, RefusalsReachTheScriptAsErrors) {
  EXPECT_EQ(ScriptOutput(R"v(
    Set db = CreateObject("ADODB.Connection")
    db.Open ":memory:"
    On Error Resume Next
    db.Execute "ATTACH 'x.db' AS x"
    WScript.Echo Hex(Err.Number), Err.Source, Err.Description)v"),
            "80004005 SQLite ATTACH is not allowed: SQL reaches only its own database.\n");
}

TEST(Sandbox, LeavesOrdinarySqlAlone) {
  const TempFolder folder;
  EXPECT_EQ(ScriptOutput(kShop + R"v(
    db.Execute "BEGIN; DELETE FROM sales; ROLLBACK;" & _
               "CREATE TEMP TABLE t AS SELECT * FROM sales; INSERT INTO sales SELECT n * 10, note FROM t;" & _
               "PRAGMA cache_size = -4000; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;" & _
               "PRAGMA user_version = 7; PRAGMA journal_mode = DELETE; PRAGMA journal_mode = 'd';" & _
               "PRAGMA journal_mode = 'nothing'; PRAGMA main.synchronous = FULL; PRAGMA optimize;" & _
               "PRAGMA temp.journal_mode = MEMORY; PRAGMA trusted_schema; PRAGMA busy_timeout;" & _
               "DELETE FROM sales WHERE n = 1; VACUUM; VACUUM main"
    Set info = db.Execute("SELECT group_concat(name) FROM pragma_table_info('sales')")
    WScript.Echo info(0), db.Execute("PRAGMA user_version")(0), db.Execute("SELECT sum(n) FROM sales")(0)
    Set memory = CreateObject("ADODB.Connection")
    memory.Open ":memory:"
    WScript.Echo memory.Execute("PRAGMA journal_mode = MEMORY")(0), _
                 memory.Execute("PRAGMA trusted_schema")(0)
  )v",
                         {folder.path()}),
            "n,note 7 32\nmemory 0\n");
  EXPECT_THAT(folder.Names(), ElementsAre("shop.db"));
}

}  // namespace
}  // namespace orvane::test
