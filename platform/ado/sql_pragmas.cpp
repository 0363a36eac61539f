#include "platform/ado/sql_pragmas.h"

#include <algorithm>
#include <string_view>

#include "platform/system/ascii.h"

namespace orvane {
namespace {

enum class Kind {
  kReport,    ///< Reports on the database or the connection; an argument names what to report on.
  kSetting,   ///< Reports a setting, and sets it when given a value: on the list below.
  kReadOnly,  ///< Reports a setting, which SQL may not set.
  kAction,    ///< Tidies the database or the connection, and keeps all of its data.
};

struct Pragma {
  std::string_view name;
  Kind kind;
};

// The pragmas of SQLite that SQL may use, by name. Any other, and any that SQLite does not know, is
// refused: the debugging ones, those that hold for the whole process, those that change how other
// programs see the file, and the deprecated ones that change column names or `LIKE`.
constexpr Pragma kPragmas[] = {
    {"analysis_limit", Kind::kReadOnly},
    {"application_id", Kind::kSetting},
    {"auto_vacuum", Kind::kReadOnly},
    {"automatic_index", Kind::kSetting},
    {"busy_timeout", Kind::kReadOnly},
    {"cache_size", Kind::kSetting},
    {"cache_spill", Kind::kReadOnly},
    {"cell_size_check", Kind::kReadOnly},
    {"checkpoint_fullfsync", Kind::kReadOnly},
    {"collation_list", Kind::kReport},
    {"compile_options", Kind::kReport},
    {"data_version", Kind::kReport},
    {"database_list", Kind::kReport},
    {"defer_foreign_keys", Kind::kSetting},
    {"encoding", Kind::kReadOnly},
    {"foreign_key_check", Kind::kReport},
    {"foreign_key_list", Kind::kReport},
    {"foreign_keys", Kind::kSetting},
    {"freelist_count", Kind::kReport},
    {"fullfsync", Kind::kReadOnly},
    {"function_list", Kind::kReport},
    {"ignore_check_constraints", Kind::kReadOnly},
    {"incremental_vacuum", Kind::kAction},
    {"index_info", Kind::kReport},
    {"index_list", Kind::kReport},
    {"index_xinfo", Kind::kReport},
    {"integrity_check", Kind::kReport},
    {"journal_mode", Kind::kSetting},
    {"journal_size_limit", Kind::kReadOnly},
    {"legacy_alter_table", Kind::kReadOnly},
    {"locking_mode", Kind::kReadOnly},
    {"max_page_count", Kind::kReadOnly},
    {"mmap_size", Kind::kReadOnly},
    {"module_list", Kind::kReport},
    {"optimize", Kind::kAction},
    {"page_count", Kind::kReport},
    {"page_size", Kind::kReadOnly},
    {"pragma_list", Kind::kReport},
    {"query_only", Kind::kSetting},
    {"quick_check", Kind::kReport},
    {"read_uncommitted", Kind::kReadOnly},
    {"recursive_triggers", Kind::kSetting},
    {"reverse_unordered_selects", Kind::kSetting},
    {"schema_version", Kind::kReadOnly},
    {"secure_delete", Kind::kReadOnly},
    {"shrink_memory", Kind::kAction},
    {"synchronous", Kind::kSetting},
    {"table_info", Kind::kReport},
    {"table_list", Kind::kReport},
    {"table_xinfo", Kind::kReport},
    {"temp_store", Kind::kSetting},
    {"threads", Kind::kReadOnly},
    {"trusted_schema", Kind::kReadOnly},
    {"user_version", Kind::kSetting},
    {"wal_autocheckpoint", Kind::kReadOnly},
    {"wal_checkpoint", Kind::kAction},
    {"writable_schema", Kind::kReadOnly},
};

/// Those that hold for every connection of the process, for as long as it runs: not even read.
constexpr std::string_view kProcessWide[] = {"hard_heap_limit", "soft_heap_limit",
                                             "temp_store_directory", "data_store_directory"};

/// As SQLite reads a journal mode: the first of its modes, in this order, that the value begins
/// (an empty value is the first). A value that begins none only reports the mode.
constexpr std::string_view kJournalModes[] = {"delete",   "persist", "off",
                                              "truncate", "memory",  "wal"};

std::optional<std::string> JournalRefusal(std::string_view given, PragmaTarget target) {
  const std::string value = ToAsciiLower(std::string(given));
  const auto mode = std::ranges::find_if(
      kJournalModes, [&](std::string_view name) { return name.starts_with(value); });
  if (mode == std::end(kJournalModes) || *mode == "delete") return std::nullopt;
  const std::string refused = "PRAGMA journal_mode = " + std::string(given) + " is not allowed: ";
  if (*mode == "memory") {
    // A database in memory, or the temporary one, has no other journal.
    const std::string_view schema = target.schema ? target.schema : "main";
    if (ToAsciiLower(std::string(schema)) == "temp" || !target.main_has_file) return std::nullopt;
  }
  if (*mode == "memory" || *mode == "off") {
    return refused + "a crash in a transaction would corrupt the database.";
  }
  if (*mode == "wal") {
    return refused + "it would change the file for every program, and map its index into memory.";
  }
  return refused + "it would leave a journal beside the database.";
}

std::string Listed(Kind kind) {
  std::string names;
  for (const auto& [name, its_kind] : kPragmas) {
    if (its_kind == kind) names += (names.empty() ? "" : ", ") + std::string(name);
  }
  return names;
}

}  // namespace

std::optional<std::string> PragmaRefusal(const std::string& name, const char* value,
                                         PragmaTarget target) {
  if (std::ranges::find(kProcessWide, name) != std::end(kProcessWide)) {
    return "PRAGMA " + name + " is not allowed: it would hold for the whole process.";
  }
  const auto known = std::ranges::find(kPragmas, name, &Pragma::name);
  if (known == std::end(kPragmas)) {
    return "PRAGMA " + name +
           " is not allowed: SQL uses only the pragmas that report, and these: " +
           Listed(Kind::kSetting) + ", " + Listed(Kind::kAction) + ".";
  }
  if (!value || known->kind == Kind::kReport || known->kind == Kind::kAction) return std::nullopt;
  if (known->kind == Kind::kReadOnly) {
    return "PRAGMA " + name + " cannot be set: SQL sets only " + Listed(Kind::kSetting) + ".";
  }
  if (name == "journal_mode") return JournalRefusal(value, target);
  return std::nullopt;
}

}  // namespace orvane
