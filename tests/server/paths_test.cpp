/*
 * Checks how paths are split into folder, title and extension, and joined again.
 */
#include "server/paths.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(Paths, SplitAtEitherSlashAndTheLastDot) {
  // The folder keeps its slash and the extension its dot, so the three parts add up to the path. A
  // dot in a folder's name starts no extension.
  const std::array<std::string_view, 4> cases[] = {
      {"C:\\maps\\roads.shp", "C:\\maps\\", "roads", ".shp"},
      {"maps.v2/roads", "maps.v2/", "roads", ""},
      {"roads.2020.shp", "", "roads.2020", ".shp"},
  };
  for (const auto& [path, directory, title, extension] : cases) {
    EXPECT_EQ(GetFileDirectory(path), directory);
    EXPECT_EQ(GetFileTitle(path), title);
    EXPECT_EQ(GetFileExtension(path), extension);
  }
}

TEST(Paths, JoinWithOneSeparator) {
  EXPECT_EQ(MakePath("C:\\maps", "\\roads", "shp"), "C:\\maps\\roads.shp");
  EXPECT_EQ(MakePath("maps/", "roads", ".shp"), "maps/roads.shp");
  // An empty folder still gets a separator.
  EXPECT_EQ(MakePath("", "roads"), "\\roads");
}

TEST(Paths, TheCompanionOfAPlainNameIsNotInTheRoot) {
  EXPECT_EQ(CompanionPath("roads.shp", "dbf"), "roads.dbf");
}

}  // namespace
}  // namespace orvane
