#include "data/tools.h"

#include <filesystem>

#include "tests/data/sources.h"

namespace orvane::test {
namespace {

class Tools : public testing::Test {
 protected:
  const TempFolder folder;
  const ComPtr<ITools> tools = MakeRef<CTools>();
};

TEST_F(Tools, RemovesOnlyTemporaryImagesThatAreOldEnough) {
  const Texts kept = {"map.gif", "temp_3.txt", "temp_4.png"};
  for (const char* name : {"temp_1.jpg", "TEMP_2.Png", "temp_\\..\\map.gif", "temp_3.txt",
                           "map.gif", "temp_\xE9.jpg", "Temp_\xE2\x82\xAC.BMP"}) {
    WriteFile(folder / name, "");
  }
  std::filesystem::create_directory(folder / "temp_4.png");

  EXPECT_EQ(Get(tools, &ITools::RemoveTempFiles, Text(folder.path()), 1), "");
  EXPECT_EQ(Get(tools, &ITools::RemoveTempFiles, Text(folder / "missing"), 0), "");
  EXPECT_EQ(folder.Names().size(), 8u);
  EXPECT_EQ(Get(tools, &ITools::RemoveTempFiles, Text(folder.path() + '\\'), 0), "");
  EXPECT_EQ(folder.Names(), kept);
}

TEST_F(Tools, BuildsAnIndexOfDepthEightUnlessToldOtherwise) {
  Variant path(Utf8ToWide(CopyExample("cities", folder.path()))), built;
  DISPPARAMS params{.rgvarg = &path, .cArgs = 1};
  ASSERT_EQ(tools->Invoke(2, IID_NULL, 0, DISPATCH_METHOD, &params, &built, nullptr, nullptr),
            S_OK);
  EXPECT_EQ(ToText(built), "True");
  EXPECT_EQ(ReadFile(folder / "cities.stx").at(9), 8);
}

TEST_F(Tools, MakesUniqueStringsWithoutHyphens) {
  const std::string first = Get(tools, &ITools::GetUniqueString);
  EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{8}(A[0-9a-f]{4}){3}A[0-9a-f]{12}"));
  EXPECT_NE(Get(tools, &ITools::GetUniqueString), first);
}

}  // namespace
}  // namespace orvane::test
