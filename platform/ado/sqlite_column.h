#pragma once

#include "platform/ado/row_table.h"

struct sqlite3_stmt;

// From SQLite's columns and values to ADO's.

namespace orvane {

/// A column of the statement's result, without values. It has a type if one is declared.
RowColumn DescribeSqliteColumn(sqlite3_stmt* statement, int index);

/// What copying the value of the row on which the statement stands takes at most, the copy and
/// what it is made from together, beside what SQLite holds.
std::size_t SqliteValueBytes(sqlite3_stmt* statement, int index);

/// Adds the value of the row on which the statement stands, and gives the bytes that it holds.
std::size_t AppendSqliteValue(RowColumn& column, sqlite3_stmt* statement, int index);

/// After the last row: takes from the values what the declaration left open, the type and the size.
/// Gives the bytes that values converted to text hold besides; once those pass `room`, it stops
/// and leaves the column unfinished.
std::size_t CompleteSqliteColumn(RowColumn& column, std::size_t room);

}  // namespace orvane
