#include "server/pending_file.h"

#include <gmock/gmock.h>

#include "tests/support/files.h"

namespace orvane {
namespace {

TEST(PendingFile, ReplacesTheOlderFileOnlyWhenCommitted) {
  const test::TempFolder folder;
  test::WriteFile(folder / "ROADS.STX", "old");
  for (const bool commit : {false, true}) {
    {
      CPendingFile pending(folder / "roads.stx");
      test::WriteFile(pending.path(), "new");
      if (commit) pending.Commit();
    }
    EXPECT_THAT(folder.Names(), testing::ElementsAre("ROADS.STX"));
    EXPECT_EQ(test::ReadFile(folder / "ROADS.STX"), commit ? "new" : "old");
  }
}

}  // namespace
}  // namespace orvane
