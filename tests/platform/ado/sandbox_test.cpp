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
               "PRAGMA user_version = 7; PRAGMA journal_mode = WAL; PRAGMA journal_mode = DELETE;" & _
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
