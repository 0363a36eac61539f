#pragma once

struct sqlite3;

namespace orvane {

class SqlBudget;

/// The longest pattern of `LIKE` and `GLOB`, in bytes: SQLite's own default.
inline constexpr int kLongestLikePattern = 50'000;

/// Puts in place of SQLite's `instr`, `replace`, `ltrim`, `rtrim` and `trim` of two arguments,
/// which take time in the product of their texts' lengths, versions of the same results that take
/// time in their sum; and in place of `like` and `glob`, whose time grows with both lengths
/// however they are written, versions of the same results that end at the budget's deadline.
bool InstallSqlFunctions(sqlite3* database, SqlBudget& budget);

}  // namespace orvane
