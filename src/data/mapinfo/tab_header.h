#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the files of a MapInfo table say about it at their start. It is read without GDAL, which
// thus need not be loaded for a file that is no table.

namespace orvane {

inline constexpr std::string_view kTabExtension = ".tab";

struct TabHeader {
  enum class Kind {
    kNative,
    kSeamless,  ///< The features of the native tables that it lists, one after the other.
    kView,      ///< One native table joined to another.
  };

  Kind kind = Kind::kNative;

  /// GDAL hands out the texts of such a table in UTF-8, and those of any other as they are stored.
  /// Those of a seamless table or a view come from its tables, each in its own way.
  bool names_charset = false;

  /// The number of fields of a table that is not a view.
  int field_count = 0;

  /// The titles of the tables that a view joins: the one whose rows it adds to, then the one whose
  /// features it shows, whose fields come first.
  std::vector<std::string> view_tables;
};

/// Throws unless the path names the ".tab" file of a table with fields, or of a view.
TabHeader ReadTabHeader(std::string_view path);

/// Whether GDAL hands out each field's texts in UTF-8; for a seamless table, as `header` names.
/// A table of a view or a seamless table that cannot be read counts as named by `header`.
std::vector<bool> ReadFieldCharsets(std::string_view path, const TabHeader& header,
                                    int field_count);

/// The same for each table that a seamless table lists, in the order of its rows.
std::vector<bool> ReadSeamlessCharsets(std::string_view path, const TabHeader& header);

/// The tables that GDAL may open first of those that a seamless table lists: those of its rows up
/// to the first that is not marked deleted. Throws unless the list reads whole and has such a row.
std::vector<std::string> ReadFirstSeamlessTables(std::string_view path);

/// How many regions the ".map" file of a native table says that it holds. Throws without one.
int ReadRegionCount(std::string_view tab_path);

}  // namespace orvane
