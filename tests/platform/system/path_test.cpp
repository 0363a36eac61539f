/*
 * Checks that `NativePath` turns a path in the wrong case or with backslashes into the spelling on
 * disk, and keeps the asked-for spelling where no name matches. The later tests look in one folder
 * again after its names change, or after descriptors run out, so a stale or failed listing shows
 * up as the wrong spelling.
 */
#include "platform/system/path.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/descriptors.h"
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
  // "Twin" and "twin" both exist, so the exact spelling has to win.
  EXPECT_EQ(NativePath(folder / "MAPS/twin"), folder / "Maps/twin");
  EXPECT_EQ(NativePath(folder / "MAPS/New.png"), folder / "Maps/New.png");
  // The `s` suffix keeps the NUL and the text after it, so this path must give nothing rather than
  // "twin".
  EXPECT_EQ(NativePath(folder / "Maps/twin\0.png"s), "");
}

// The names of a settled folder are kept from one look-up to the next, as long as none is added,
// removed or renamed.
TEST(NativePath, SeesWhatIsAddedToAFolderOnceRead) {
  const test::TempFolder folder;
  test::WriteFile(folder / "a.shp", "x");
  test::Settle(folder.path());
  EXPECT_EQ(NativePath(folder / "A.SHP"), folder / "a.shp");
  EXPECT_EQ(NativePath(folder / "A.DBF"), folder / "A.DBF");

  test::WriteFile(folder / "a.dbf", "x");
  test::Settle(folder.path());
  EXPECT_EQ(NativePath(folder / "A.DBF"), folder / "a.dbf");
  std::filesystem::rename(folder / "a.dbf", folder / "b.dbf");
  test::Settle(folder.path());
  EXPECT_EQ(NativePath(folder / "A.DBF"), folder / "A.DBF");
  EXPECT_EQ(NativePath(folder / "B.DBF"), folder / "b.dbf");
}

TEST(NativePath, FindsNamesAgainOnceDescriptorsAreBack) {
  const test::TempFolder folder;
  test::WriteFile(folder / "a.shp", "x");
  test::Settle(folder.path());
  {
    const test::DescriptorsRunOut exhausted;
    // The name comes back as given. Were this failure kept, the look-up after the block would miss
    // "a.shp".
    EXPECT_EQ(NativePath(folder / "A.SHP"), folder / "A.SHP");
  }
  EXPECT_EQ(NativePath(folder / "A.SHP"), folder / "a.shp");
}

}  // namespace
}  // namespace orvane
