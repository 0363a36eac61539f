#pragma once

#include <optional>
#include <string>

namespace orvane {

/// Where a pragma acts, as far as its judgement goes.
struct PragmaTarget {
  const char* schema;  ///< As the statement names it, or null for every database of the connection.
  bool main_has_file;  ///< The connection's main database is a file, not memory.
};

/// Why SQL may not run `PRAGMA name = value` (or, with a null value, `PRAGMA name`), or nothing.
///
/// A pragma that only reports is allowed. One that sets something is refused unless it is on a
/// short list whose effect stays within the connection and its database and loses no data; a value
/// is judged as SQLite reads it, so that no spelling of a refused value passes.
std::optional<std::string> PragmaRefusal(const std::string& name, const char* value,
                                         PragmaTarget target);

}  // namespace orvane
