/*
 * Runs extent and shape searches over a small shapefile whose index BuildSpatialIndex has built or
 * the test has written by hand with IndexHeader and Node. A sound index narrows a search to the
 * records of the nodes that meet the box, while a damaged or outdated one gives way to a scan of
 * the data. The tests tell the two ways apart by the identifiers returned or by the record count
 * of the cursor.
 */
#include "data/index/spatial_index.h"

#include <chrono>
#include <filesystem>
#include <random>

#include "geometry/search_rect.h"
#include "platform/system/byte_writer.h"
#include "tests/data/sources.h"

namespace orvane::test {
namespace {

// The header takes 13 bytes: five characters of signature, the record count at offset 5 and the
// depth at offset 9.
std::string IndexHeader(int count, int depth) {
  ByteWriter out;
  out.Write<LONG>(count);
  out.Write<LONG>(depth);
  return "STX10" + std::string(AsText(out.bytes()));
}

// The leading length covers the children alone, so it is 0 for a leaf. A leaf with one identifier
// takes 4 + 32 + 4 + 4 + 4 = 48 bytes.
std::string Node(const DRect& box, const Ids& ids, const Texts& children = {}) {
  std::string subtree;
  for (const std::string& child : children) subtree += child;
  ByteWriter out;
  out.Write<LONG>(std::ssize(subtree));
  out.Write<DRect>(box);
  out.Write<LONG>(std::ssize(ids));
  out.WriteAll<LONG>(ids);
  out.Write<LONG>(std::ssize(children));
  return std::string(AsText(out.bytes())) + subtree;
}

/// In a square of 100: a line across the middle, two at the top right, a null shape, and one each
/// at the top left and the bottom right. Nothing is at the bottom left alone.
class SpatialIndex : public testing::Test {
 protected:
  static constexpr DRect kRoot{0, 100, 100, 0};
  static constexpr DRect kTopLeft{1, 99, 2, 98};

  // A cursor that comes from the index reports a negative record count.
  bool IsUsed() const { return Open(path)->SearchExtent(kTopLeft)->GetRecordCount() < 0; }

  // The folder has to be declared first, since the two paths below are initialised from it in
  // order of declaration.
  const TempFolder folder;
  const std::string index = folder / "a.stx";
  const std::string path = WriteShapefile(folder / "a.shp", mcLineShape, {{"A"}},
                                          {{{{{0, 0}, {100, 100}}}},
                                           {{Square(90, 95)}},
                                           {{Square(60, 70)}},
                                           {},
                                           {{{{1, 98}, {2, 99}}}},
                                           {{{{98, 1}, {99, 2}}}}});
};

TEST_F(SpatialIndex, IsWrittenByteForByte) {
  // The last quarter takes the place of the first, which is empty.
  const double high = 0.55 * 100, low = 100 - high;
  ASSERT_TRUE(BuildSpatialIndex(path, 2));
  // Quarters are 55 wide and overlap between 45 and 55. The line of record 0 fits in none of them
  // and stays in the root; the null record 3 is counted in the header but listed in no node.
  EXPECT_EQ(ReadFile(index), IndexHeader(6, 2) + Node(kRoot, {0},
                                                      {Node({low, 100, 100, low}, {1, 2}),
                                                       Node({low, high, 100, 0}, {5}),
                                                       Node({0, 100, high, low}, {4})}));
  // A depth of 0 is written as 1, which leaves a root without children.
  ASSERT_TRUE(BuildSpatialIndex(path, 0));
  EXPECT_EQ(ReadFile(index), IndexHeader(6, 1) + Node(kRoot, {0, 1, 2, 4, 5}));
}

TEST_F(SpatialIndex, GivesTheRecordsOfTheNodesThatMeetTheBox) {
  ASSERT_TRUE(BuildSpatialIndex(path, 2));
  EXPECT_EQ(IdsOf(Open(path)->SearchExtent({200, 201, 201, 200})), Ids{});
  const auto cursor = Open(path)->SearchExtent(kTopLeft);
  EXPECT_EQ(IdsOf(cursor), (Ids{0, 4}));
  // Record 1 exists in the data, but the cursor moves only among the candidates 0 and 4.
  EXPECT_FALSE(cursor->MoveNext() || cursor->MoveTo(Variant(1)));
  EXPECT_TRUE(cursor->MoveTo(Variant(4)));

  // Neither 5 nor 2 meets the box, which shows that the node's list is taken at its word.
  // Identifiers outside 0 to 5 are dropped and the rest are sorted.
  WriteFile(index, IndexHeader(6, 1) + Node(kRoot, {5, 6, -1, 2}));
  EXPECT_EQ(IdsOf(Open(path)->SearchExtent(kTopLeft)), (Ids{2, 5}));
}

TEST_F(SpatialIndex, IsNotUsedWhenOlderThanTheData) {
  ASSERT_TRUE(BuildSpatialIndex(path, 2));
  const auto written = std::filesystem::last_write_time(path);
  std::filesystem::last_write_time(index, written);
  EXPECT_TRUE(IsUsed());
  std::filesystem::last_write_time(index, written - std::chrono::seconds(1));
  EXPECT_FALSE(IsUsed());
}

TEST_F(SpatialIndex, GivesWayToAScanWhenItIsDamagedOrForOtherData) {
  // The leaf names record 1 alone, so a damaged index that was believed would not give 0 and 4.
  const std::string leaf = Node(kRoot, {1}), header = IndexHeader(6, 2);
  // In turn: a wrong count, a wrong signature, no root, a leaf short of its last byte, five
  // children, and an identifier count whose high byte is 0x7F.
  for (const std::string& bytes :
       {IndexHeader(7, 1) + leaf, "STX11" + header.substr(5) + leaf, header,
        header + leaf.substr(0, 47), header + Node(kRoot, {}, Texts(5, leaf)),
        header + std::string(leaf).replace(39, 1, "\x7F")}) {
    WriteFile(index, bytes);
    EXPECT_EQ(IdsOf(Open(path)->SearchExtent(kTopLeft)), (Ids{0, 4}));
  }
}

TEST_F(SpatialIndex, IsSearchedAtAnyDepth) {
  std::string bytes = IndexHeader(6, 1);
  // The child is an empty text, so the node announces one child that the next append supplies.
  // Nesting calls of Node would copy the whole subtree at each of the 200,000 levels.
  const std::string parent = Node(kRoot, {}, {""});
  for (int level = 0; level < 200'000; ++level) bytes += parent;
  WriteFile(index, bytes + Node(kRoot, {2}));
  EXPECT_EQ(IdsOf(Open(path)->SearchExtent(kTopLeft)), Ids{2});
}

TEST_F(SpatialIndex, FailedBuildLeavesNoFile) {
  // A directory in the index's place makes the build for a.shp fail at its destination.
  std::filesystem::create_directory(index);
  const Texts before = folder.Names();
  for (const char* name : {"a.shp", "a.dbf", "missing.shp"}) {
    EXPECT_FALSE(BuildSpatialIndex(folder / name, 8));
  }
  EXPECT_EQ(folder.Names(), before);
}

TEST_F(SpatialIndex, OfAnyDepthFindsWhatAScanFinds) {
  std::mt19937 random;
  std::vector<Row> rows(2000);
  for (Row& row : rows) row.parts = {{{random() % 1000 / 10.0, random() % 1000 / 10.0}}};
  WriteShapefile(path, mcPointShape, {{"A"}}, rows);
  const CSearchRect window({20, 70, 45.5, 50});
  // No index exists yet, so this is the answer of a scan.
  const Ids expected = IdsOf(Open(path)->SearchShape(&window, mcInside, nullptr));
  // The window covers about 5% of the square, some 100 of the 2000 points; a nearly empty result
  // would prove little.
  ASSERT_GT(expected.size(), 50u);

  for (const int depth : {0, 8, -5, std::numeric_limits<int>::max()}) {
    ASSERT_TRUE(BuildSpatialIndex(path, depth));
    EXPECT_TRUE(IsUsed());
    EXPECT_EQ(IdsOf(Open(path)->SearchShape(&window, mcInside, nullptr)), expected) << depth;
  }
}

}  // namespace
}  // namespace orvane::test
