#include <cmath>
#include <filesystem>
#include <random>

#include "coordsys/coord_system_data.h"
#include "data/field_list.h"
#include "data/index/spatial_index.h"
#include "data/shapefile/shapefile_directories.h"
#include "geometry/search_circle.h"
#include "geometry/search_factories.h"
#include "geometry/search_rect.h"
#include "tests/data/gdal_file.h"
#include "tests/data/sources.h"
#include "tests/support/allocations/allocations.h"

namespace orvane::test {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

/// Only a settled geometry file and record index have their records' bounds kept.
void SettleShapefile(const std::string& path) {
  for (const char* extension : {".shp", ".shx"}) {
    Settle(std::filesystem::path(path).replace_extension(extension));
  }
}

std::size_t DirectoryBytes() { return CShapefileDirectories::Shared().GetByteCount(); }

/// Points from (first, first) on along the diagonal, settled.
std::string WriteDiagonal(const std::string& path, int first, int count) {
  std::vector<Row> rows;
  for (int i = first; i < first + count; ++i) rows.push_back({{{{double(i), double(i)}}}, {"x"}});
  WriteShapefile(path, mcPointShape, {{"NAME"}}, rows);
  SettleShapefile(path);
  return path;
}

TEST(Shapefile, ReadsWhatGdalReads) {
  for (const char* name : {"examples/data/countries.shp", "examples/data/cities.shp"}) {
    const GdalFile expected(SourcePath(name));
    const auto source = Open(SourcePath(name));
    EXPECT_EQ(source->GetExtent(), expected.extent);
    EXPECT_EQ(source->GetCoordSystem()->GetUnit(), mcDegree);
    ASSERT_EQ(source->GetFieldInfo().GetFieldCount(), std::ssize(expected.columns));
    ASSERT_EQ(IdsOf(source->SearchAll()).size(), expected.rows.size());

    for (int index = 0; const Row& row : expected.rows) {
      const auto cursor = CursorAt(source, index++);
      EXPECT_THAT(PartsOf(*cursor->GetShape()), UnorderedElementsAreArray(row.parts));
      EXPECT_EQ(cursor->GetRecordExtent(), cursor->GetShape()->Extent());
      for (int field = 0; const Column& column : expected.columns) {
        const FieldDescription found = DescribeField(source->GetFieldInfo(), field);
        EXPECT_EQ(std::tie(found.name, found.width, found.decimals),
                  std::tie(column.name, column.width, column.decimals));
        if (column.type == 'C') {
          EXPECT_EQ(TextOf(*cursor->GetRecord(), field), row.values[field]);
        } else {
          EXPECT_EQ(cursor->GetRecord()->GetFieldAsDouble(field), std::stod(row.values[field]));
        }
        ++field;
      }
    }
  }
}

TEST(Shapefile, FindsWhatGdalFindsWithAndWithoutAnIndex) {
  const TempFolder folder;
  const std::string path = CopyExample("countries", folder.path());
  const auto plain = Open(path);
  ASSERT_TRUE(BuildSpatialIndex(path, 8));
  const auto indexed = Open(path);
  ASSERT_EQ(indexed->SearchExtent({0, 1, 1, 0})->GetRecordCount(), CRecordCursor::kUnknownCount);

  const Chain areas[] = {Square(5, 50),
                         Square(-30, -20),
                         Square(-200, 200),
                         Square(24.5, 25),
                         {{-90, 20}, {-30, 5}, {-70, -60}, {-90, 20}},
                         {{60, 0}, {60, 60}, {150, 60}, {100, 30}, {150, -20}, {60, 0}}};
  for (const Chain& ring : areas) {
    for (const SearchMethod method : {mcInside, mcIntersect}) {
      const Ids expected = GdalSearch(path, ring, method == mcInside);
      const auto shape = CreateGeometry(*Area({ring}));
      EXPECT_EQ(IdsOf(plain->SearchShape(shape.get(), method, nullptr)), expected);
      EXPECT_EQ(IdsOf(indexed->SearchShape(shape.get(), method, nullptr)), expected);
    }
  }
}

TEST(Shapefile, ReadsRecordsLargerThanItsWindow) {
  const TempFolder folder;
  Chain long_line;
  for (double i = 0; i < 9000; ++i) long_line.push_back({i, -i});
  const std::vector<Row> rows = {{{Square(0, 1)}}, {{long_line, Square(2, 3)}}, {{Square(4, 5)}}};
  const auto source = Open(WriteShapefile(folder / "a.shp", mcLineShape, {{"A"}}, rows));
  for (const int index : {0, 1, 2, 1, 0}) {
    EXPECT_EQ(PartsOf(*CursorAt(source, index)->GetShape()), rows[index].parts);
  }
}

TEST(Shapefile, WalksWithoutAllocating) {
  const auto source = Open(SourcePath("examples/data/countries.shp"));
  const CSearchRect europe({-10, 70, 40, 35});
  for (const auto& cursor : {source->SearchAll(), source->SearchExtent(europe.GetExtent()),
                             source->SearchShape(&europe, mcIntersect, nullptr)}) {
    std::string name;
    const auto walk = [&] {
      for (bool more = cursor->MoveFirst(); more; more = cursor->MoveNext()) {
        Require(cursor->GetShape() && cursor->GetRecord()->GetFieldAsString(2, name));
      }
    };
    walk();
    EXPECT_EQ(BytesAllocatedBy(walk), 0u);
  }
}

/// Five points on the diagonal, of which the third is a null shape.
class SmallShapefile : public testing::Test {
 protected:
  const TempFolder folder;
  const std::string path = WriteShapefile(
      folder / "a.shp", mcPointShape, {{"NAME"}},
      {{{{{0, 0}}}, {"a"}}, {{{{1, 1}}}, {"b"}}, {{}, {"c"}}, {{{{3, 3}}}, {"d"}}, {{{{4, 4}}}}});
};

// A file written just now has its records' bounds read by each search; a settled one has them
// read once, by the first.
TEST_F(SmallShapefile, ExtentCursorTestsBoundsUnlessTheBoxTakesInEverything) {
  for (const bool settled : {false, true}) {
    if (settled) SettleShapefile(path);
    const std::size_t bytes_before = DirectoryBytes();
    const auto source = Open(path);
    EXPECT_EQ(IdsOf(source->SearchExtent({0, 4, 4, 0})), (Ids{0, 1, 2, 3, 4}));
    EXPECT_EQ(IdsOf(source->SearchExtent({-1, 5, 5, -1})), (Ids{0, 1, 2, 3, 4}));
    EXPECT_EQ(IdsOf(source->SearchExtent({0, 5, 5, -1})), (Ids{0, 1, 3, 4}));
    EXPECT_EQ(DirectoryBytes() > bytes_before, settled);

    const auto cursor = source->SearchExtent({1, 3, 3, 1});
    EXPECT_EQ(IdsOf(cursor), (Ids{1, 3}));
    EXPECT_FALSE(cursor->MoveNext() || cursor->GetShape() || cursor->GetRecord() ||
                 cursor->GetRecordExtent() || cursor->GetFeatureID());
    EXPECT_EQ(cursor->GetRecordCount(), 5);
    EXPECT_TRUE(cursor->MoveTo(Variant(u"2")));
    EXPECT_EQ(cursor->GetShape()->GetShapeType(), kNullShape);
    EXPECT_FALSE(cursor->MoveTo(Variant(5)) || cursor->MoveTo(Variant(-1)) ||
                 cursor->MoveTo(Variant::Null()) || cursor->SortByDistance({}));
  }
}

TEST_F(SmallShapefile, SearchResultSortsByDistanceAndKeepsItsPlace) {
  const auto source = Open(path);
  const CSearchCircle circle({3, 3}, 4), elsewhere({9, 9}, 1);
  EXPECT_FALSE(source->SearchShape(&elsewhere, mcIntersect, nullptr));

  const auto cursor = source->SearchShape(&circle, mcInside, nullptr);
  EXPECT_EQ(cursor->GetRecordCount(), 3);
  ASSERT_TRUE(cursor->SortByDistance({3, 3}));
  EXPECT_EQ(TextOf(*cursor->GetRecord(), 0), "d");
  EXPECT_EQ(IdsOf(cursor), (Ids{3, 4, 1}));
  EXPECT_FALSE(cursor->GetRecord() || cursor->MoveTo(Variant(0)));
  EXPECT_TRUE(cursor->MoveTo(Variant(4)) && cursor->MoveNext());
  EXPECT_EQ(TextOf(*cursor->GetRecord(), 0), "b");
}

TEST_F(SmallShapefile, WhatIsStillHeldOutlivesMovesAndTheSource) {
  auto source = Open(path);
  const auto cursor = CursorAt(source, 0);
  const auto shape = cursor->GetShape();
  const auto record = cursor->GetRecord();
  cursor->MoveNext();
  EXPECT_EQ(PartsOf(*cursor->GetShape()), (Parts{{{1, 1}}}));
  EXPECT_EQ(TextOf(*cursor->GetRecord(), 0), "b");

  source->Close();
  EXPECT_EQ(source->GetFieldInfo().GetFieldCount(), 0);
  source = nullptr;
  EXPECT_FALSE(cursor->GetShape() || cursor->GetRecord() || cursor->MoveFirst());
  EXPECT_EQ(cursor->GetRecordCount(), 5);
  EXPECT_EQ(PartsOf(*shape), (Parts{{{0, 0}}}));
  EXPECT_EQ(TextOf(*record, 0), "a");
}

TEST_F(SmallShapefile, NeedsItsHeaderAndIndexButNoTable) {
  EXPECT_FALSE(OpenBuiltinDataSource(folder / "missing.shp"));
  EXPECT_FALSE(OpenBuiltinDataSource(folder / "a.dbf"));
  EXPECT_EQ(Open(folder.path() + "\\A.SHP")->GetFieldInfo().GetFieldCount(), 1);

  WriteFile(folder / "a.prj", ReadFile(SourcePath("examples/data/cities.prj")));
  std::filesystem::remove(folder / "a.dbf");
  Patch(path, 32, "\x1F");
  const auto bare = Open(path);
  EXPECT_EQ(bare->GetShapeType(), kNullShape);
  EXPECT_FALSE(bare->GetCoordSystem() || CursorAt(bare, 0)->GetRecord());

  std::filesystem::resize_file(folder / "a.shx", 100 + 2 * 8 + 7);
  EXPECT_EQ(IdsOf(Open(path)->SearchAll()), (Ids{0, 1}));
  std::filesystem::resize_file(folder / "a.shx", 7);
  EXPECT_THAT(IdsOf(Open(path)->SearchAll()), IsEmpty());
  std::filesystem::remove(folder / "a.shx");
  EXPECT_FALSE(OpenBuiltinDataSource(path));
}

TEST_F(SmallShapefile, DamagedRecordFailsAloneAndTakesNoMemory) {
  Patch(folder / "a.shx", 108, "\xFF\xFF\xFF\xFF");  // The offset of record 1.
  Patch(path, 104, "\x3F\xFF\xFF\xFF");              // The length of record 0.
  for (const bool settled : {false, true}) {
    if (settled) SettleShapefile(path);
    const auto source = Open(path);
    EXPECT_LT(BytesAllocatedBy([&] { EXPECT_FALSE(CursorAt(source, 0)->GetShape()); }), 1000u);
    EXPECT_FALSE(CursorAt(source, 1)->GetShape());
    EXPECT_EQ(IdsOf(source->SearchExtent({0.5, 9, 9, 0.5})), (Ids{3, 4}));
  }
}

TEST(Shapefile, KeepsTheBoundsOfASettledFileOnceInAtMost33BytesARecord) {
  constexpr int kRecords = 2000;
  const TempFolder folder;
  const std::string path = WriteDiagonal(folder / "a.shp", 0, kRecords);
  const DRect box{10.5, 20, 20, 10.5};
  const Ids expected{11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

  const std::size_t bytes_before = DirectoryBytes();
  const auto first = Open(path);
  const std::size_t allocated =
      BytesAllocatedBy([&] { EXPECT_EQ(IdsOf(first->SearchExtent(box)), expected); });
  EXPECT_LE(allocated, 33u * kRecords + 1000);
  const std::size_t kept = DirectoryBytes() - bytes_before;
  EXPECT_GE(kept, 32u * kRecords);
  EXPECT_LE(kept, allocated);

  const auto second = Open(path);
  EXPECT_LT(BytesAllocatedBy([&] { EXPECT_EQ(IdsOf(second->SearchExtent(box)), expected); }),
            1000u);
  EXPECT_EQ(DirectoryBytes() - bytes_before, kept);
}

// Neighbours lie in runs, among records without bounds, with empty, infinite or NaN ones.
TEST(RecordDirectory, FindsWhatTestingEveryRecordFinds) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> jitter(0, 4);
  std::vector<std::optional<DRect>> records;
  for (int i = 0; i < 1000; ++i) {
    const double x = i / 8 - 60 + jitter(random), y = (i % 8) * 10 + jitter(random);
    const double size = jitter(random);
    switch (i % 53) {
      case 3:
        records.emplace_back();
        break;
      case 7:
        records.push_back(DRect{x, NAN, x + size, y});
        break;
      case 11:
        records.push_back(DRect{x + size, y + size, x, y});
        break;
      case 13:
        records.push_back(DRect{x, HUGE_VAL, x + size, y});
        break;
      default:
        records.push_back(DRect{x, y + size, x + size, y});
    }
  }
  const CRecordDirectory directory(1000, [&](int index) { return records[index]; });

  std::vector<DRect> boxes{{-200, 200, 200, -200}, {1, 0, 0, 1}, {-5, NAN, 5, 0}, {3, 3, 3, 3}};
  std::uniform_real_distribution<double> place(-70, 70);
  for (int i = 0; i < 200; ++i) {
    const double x = place(random), y = place(random), size = jitter(random) * 3;
    boxes.push_back({x, y + size, x + size, y});
  }
  for (const DRect& box : boxes) {
    for (const int first : {0, 1, 31, 32, 33, 500, 999, 1000, 2000}) {
      int expected = first;
      while (expected < 1000 && !(records[expected] && box.Intersects(*records[expected]))) {
        ++expected;
      }
      EXPECT_EQ(directory.FindNext(box, first), std::min(expected, 1000));
    }
  }
}

TEST(ShapefileDirectories, MakeEachVersionOnceAndDropTheLeastRecentlyUsedBeyondTheirBudget) {
  const auto version = [](ino_t inode) {
    ShapefileVersion of_file;
    of_file.shp.inode = inode;
    return of_file;
  };
  int reads = 0;
  const CRecordDirectory::Reader read = [&](int index) {
    ++reads;
    const double x = index;
    return std::optional<DRect>({x, 0, x, 0});
  };

  // Room for two directories of 100 records, and not for three.
  const std::size_t budget = 2 * CRecordDirectory::MemoryFor(100) + 1000;
  CShapefileDirectories directories(budget);
  EXPECT_EQ(directories.Get(version(1), 100, read)->FindNext({4.5, 1, 7, -1}, 0), 5);
  EXPECT_EQ(directories.Get(version(1), 100, read)->FindNext({4.5, 1, 7, -1}, 8), 100);
  EXPECT_EQ(reads, 100);
  directories.Get(version(2), 100, read);
  directories.Get(version(1), 100, read);
  directories.Get(version(3), 100, read);  // Drops the second.
  EXPECT_EQ(reads, 300);
  EXPECT_LE(directories.GetByteCount(), budget);
  directories.Get(version(1), 100, read);
  EXPECT_EQ(reads, 300);
  directories.Get(version(2), 100, read);
  EXPECT_EQ(reads, 400);

  EXPECT_FALSE(directories.Get(version(4), 10'000, read));
  EXPECT_EQ(reads, 400);
}

// A server's data may be replaced while it serves them. A new source reads what it opened. One
// whose files were written under it reads them afresh, record by record, and no longer finds what
// they lost.
TEST(Shapefile, ReadsAFileReplacedOrTruncatedAfreshOrFailsCleanly) {
  const TempFolder folder, elsewhere;
  const DRect box{0.5, 99, 99, 0.5};
  const std::string path = WriteDiagonal(folder / "a.shp", 0, 6);
  const auto before = Open(path);
  EXPECT_EQ(IdsOf(before->SearchExtent(box)), (Ids{1, 2, 3, 4, 5}));

  WriteDiagonal(elsewhere / "a.shp", 40, 3);
  for (const char* name : {"a.shp", "a.shx", "a.dbf"}) {
    std::filesystem::rename(elsewhere / name, folder / name);
  }
  const auto renamed = Open(path);
  EXPECT_EQ(IdsOf(renamed->SearchExtent({40.5, 99, 99, 0.5})), (Ids{1, 2}));
  EXPECT_EQ(IdsOf(before->SearchExtent(box)), (Ids{1, 2, 3, 4, 5}));
  EXPECT_EQ(PartsOf(*CursorAt(before, 5)->GetShape()), (Parts{{{5, 5}}}));

  WriteDiagonal(path, 60, 3);             // In place, as long as before.
  const DRect new_box{60, 99, 99, 59.5};  // Not around all: its bounds are tested.
  EXPECT_EQ(IdsOf(Open(path)->SearchExtent(new_box)), (Ids{0, 1, 2}));
  EXPECT_EQ(IdsOf(renamed->SearchExtent(new_box)), (Ids{0, 1, 2}));

  const auto current = Open(path);
  const auto cursor = current->SearchExtent(new_box);
  std::filesystem::resize_file(path, ShapefileHeader::kSize + 28);  // One point record is left.
  EXPECT_EQ(IdsOf(current->SearchExtent(new_box)), (Ids{0}));
  EXPECT_EQ(IdsOf(cursor), (Ids{0, 1, 2}));
  EXPECT_TRUE(CursorAt(current, 0)->GetShape());
  EXPECT_FALSE(CursorAt(current, 1)->GetShape() || CursorAt(current, 2)->GetShape());
  EXPECT_EQ(IdsOf(Open(path)->SearchExtent(new_box)), (Ids{0}));
  SettleShapefile(path);
  EXPECT_EQ(IdsOf(Open(path)->SearchExtent(new_box)), (Ids{0}));
}

TEST(Shapefile, SurvivesAnyOneDamagedByte) {
  const TempFolder folder;
  std::vector<Row> rows;
  for (double i : {0, 10, 20}) rows.push_back({{Square(i, i + 3), Hole(i + 1, i + 2)}, {"1", "2"}});
  const std::string path =
      WriteShapefile(folder / "a.shp", mcPolygonShape, {{"N", 'N', 3}, {"D", 'D', 8}}, rows);
  ASSERT_TRUE(BuildSpatialIndex(path, 3));
  const CSearchCircle circle({5, 5}, 9);
  for (const std::string& name : folder.Names()) {
    const std::string sound = ReadFile(folder / name);
    for (std::size_t offset = 0; offset < sound.size(); ++offset) {
      Patch(folder / name, offset, offset % 2 ? "\x7F" : "\xFF");
      if (const auto source = OpenBuiltinDataSource(path)) {
        const Ids found = IdsOf(source->SearchShape(&circle, mcIntersect, nullptr));
        EXPECT_LE(found.size(), rows.size());
        for (const int id : found) {
          if (const auto record = CursorAt(source, id)->GetRecord()) record->GetFieldAsVariant(1);
        }
      }
      WriteFile(folder / name, sound);
    }
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(folder / "a.stx"));
  }
}

}  // namespace
}  // namespace orvane::test
