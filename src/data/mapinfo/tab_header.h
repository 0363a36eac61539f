#pragma once

#include <string_view>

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
  bool names_charset = false;
};

/// Throws unless the path names the ".tab" file of a table with fields, or of a view.
TabHeader ReadTabHeader(std::string_view path);

/// How many regions the ".map" file of a native table says that it holds. Throws without one.
int ReadRegionCount(std::string_view tab_path);

}  // namespace orvane
