#include "platform/system/path.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/files.h"

namespace orvane {
namespace {

using namespace std::string_literals;

TEST(NativePath, FindsNamesInAnyCaseWithEitherSlash) {
  const test::TempFolder folder;
  std::filesystem::create_directory(folder / "Maps");
  for (const char* name : {"Maps/ROADS.DBF", "Maps/Twin", "Maps/twin"}) {
    test::WriteFile(folder / name, "x");
  }

  EXPECT_EQ(NativePath(folder / "maps\\roads.dbf"), folder / "Maps/ROADS.DBF");
  EXPECT_EQ(NativePath(folder / "MAPS/twin"), folder / "Maps/twin");
  EXPECT_EQ(NativePath(folder / "MAPS/New.png"), folder / "Maps/New.png");
  EXPECT_EQ(NativePath(folder / "Maps/twin\0.png"s), "");
}

}  // namespace
}  // namespace orvane
