// A shapefile's .stx, through which the layer is searched.

#include "fuzz/client.h"
#include "fuzz/fuzzer.h"
#include "typelib/tools.h"

namespace orvane::fuzz {
namespace {

// The twelve points have distinct x and y, with y scattered across 0 to 56, so neighbours in x lie
// far apart in y. The product and remainder are taken in whole numbers first: i = 2 gives 74 % 60
// = 14, so the point (16, 14).
std::string WriteScatteredPoints() {
  std::vector<test::Row> rows;
  for (int i = 0; i < 12; ++i) rows.push_back({{{{i * 8.0, i * 37 % 60 * 1.0}}}});
  return test::WriteShapefile(ScratchPath("points.shp"), mcPointShape, {{"NAME"}}, rows);
}

}  // namespace

std::vector<std::string> Seeds() {
  const std::string path = WriteScatteredPoints();
  std::vector<std::string> seeds;
  for (const LONG depth : {1, 2, 4}) {
    EXPECT_TRUE(Get(Create<ITools>(CLSID_Tools), &ITools::BuildIndex, Text(path), depth));
    seeds.push_back(ReadScratch("points.stx"));
  }
  return seeds;
}

void Fuzz(std::string_view input) {
  static const std::string path = WriteScatteredPoints();
  // The index must be in place before the layer is opened below.
  WriteScratch("points.stx", input);

  const auto map = NewMap();
  const auto layer = AddLayer(map, path);
  ASSERT_TRUE(layer) << "A shapefile opens without its index.";
  Search(layer);
  map->putref_Extent(NewRectangle(10, 45, 70, 5).get());
  Draw(map);
}

}  // namespace orvane::fuzz
