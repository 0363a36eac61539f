#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orvane {

/// What one SQL statement may take. The operator sets it for the process; zero lifts a limit.
struct SqlLimits {
  static constexpr std::string_view kTimeSetting = "ORVANE_SQL_TIME_LIMIT";
  static constexpr std::string_view kMemorySetting = "ORVANE_SQL_MEMORY_LIMIT";

  /// How long a statement may run, waits for another writer included.
  std::chrono::seconds time{60};

  /// In MiB: the most that a statement's rows may take as a recordset holds them, and the longest
  /// text or BLOB that SQLite may build.
  std::uint64_t mebibytes = 2048;

  std::size_t Bytes() const;

  /// Read from the environment when first asked. A value that is not a whole number, or is not
  /// there, leaves the default.
  static const SqlLimits& FromEnvironment();
};

}  // namespace orvane
