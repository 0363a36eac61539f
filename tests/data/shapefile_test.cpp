#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <future>
#include <latch>
#include <random>
#include <thread>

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
#include "tests/support/descriptors.h"

namespace orvane::test {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

/// Only settled files have their records' bounds kept.
void SettleShapefile(const std::string& path) {
  for (const char* extension : {".shp", ".shx", ".dbf"}) {
    const std::filesystem::path file = std::filesystem::path(path).replace_extension(extension);
    if (std::filesystem::exists(file)) Settle(file);
  }
  Settle(std::filesystem::path(path).parent_path());  // Else its names are looked up each time.
}

std::size_t DirectoryBytes() { return CShapefileDirectories::Shared().GetByteCount(); }

/// Files that stayed as they were while a directory of them was made.
bool Unchanged() { return true; }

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
    const auto cursor = CursorAt(source, 0);
    EXPECT_LT(BytesAllocatedBy([&] { EXPECT_FALSE(cursor->GetShape()); }), 1000u);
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
      case 17:
        records.push_back(DRect{NAN, NAN, NAN, NAN});
        break;
      case 19:
        records.push_back(DRect{NAN, y + size, x + size, NAN});
        break;
      default:
        records.push_back(DRect{x, y + size, x + size, y});
    }
  }
  const CRecordDirectory directory(1000, [&](int index) { return records[index]; });

  // An empty box, its sides the wrong way round, meets nothing; a side of NaN bounds nothing.
  std::vector<DRect> boxes{{-200, 200, 200, -200}, {1, 0, 0, 1},    {-5, NAN, 5, 0},
                           {3, 3, 3, 3},           {5, 0, -5, 80},  {-5, 0, 5, 80},
                           {NAN, NAN, NAN, NAN},   {NAN, 0, -5, 80}};
  std::uniform_real_distribution<double> place(-70, 70);
  for (int i = 0; i < 200; ++i) {
    const double x = place(random), y = place(random), size = jitter(random) * 3;
    boxes.push_back({x, y + size, x + size, y});
  }
  for (const DRect& box : boxes) {
    for (const int first : {0, 1, 31, 32, 33, 500, 999, 1000, 2000}) {
      int expected = first;
      while (expected < 1000 &&
             !(records[expected] && !box.IsEmpty() && box.Intersects(*records[expected]))) {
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
  EXPECT_EQ(directories.Get(version(1), 100, read, Unchanged)->FindNext({4.5, 1, 7, -1}, 0), 5);
  EXPECT_EQ(directories.Get(version(1), 100, read, Unchanged)->FindNext({4.5, 1, 7, -1}, 8), 100);
  EXPECT_EQ(reads, 100);
  directories.Get(version(2), 100, read, Unchanged);
  directories.Get(version(1), 100, read, Unchanged);
  directories.Get(version(3), 100, read, Unchanged);  // Drops the second.
  EXPECT_EQ(reads, 300);
  EXPECT_LE(directories.GetByteCount(), budget);
  directories.Get(version(1), 100, read, Unchanged);
  EXPECT_EQ(reads, 300);
  directories.Get(version(2), 100, read, Unchanged);
  EXPECT_EQ(reads, 400);

  EXPECT_FALSE(directories.Get(version(4), 10'000, read, Unchanged));
  EXPECT_EQ(reads, 400);
}

// Building a directory fails when memory or the file cannot be read, which may pass: nothing of it
// is kept, and the next search builds it. A record that is no shape is kept without bounds.
TEST(ShapefileDirectories, KeepNothingOfADirectoryThatCouldNotBeMade) {
  const std::function<void()> failures[] = {[] { throw std::bad_alloc(); },
                                            [] { throw CFileException(EIO); }};
  for (const auto& fail : failures) {
    CShapefileDirectories directories(CRecordDirectory::MemoryFor(100) + 1000);
    int reads = 0;
    const CRecordDirectory::Reader read = [&](int index) -> std::optional<DRect> {
      if (++reads == 50) fail();
      if (index == 7) return std::nullopt;
      const double x = index;
      return DRect{x, 0, x, 0};
    };
    EXPECT_FALSE(directories.Get(ShapefileVersion(), 100, read, Unchanged));
    EXPECT_EQ(directories.GetByteCount(), 0u);
    const auto directory = directories.Get(ShapefileVersion(), 100, read, Unchanged);
    ASSERT_TRUE(directory);
    EXPECT_EQ(reads, 150);
    EXPECT_EQ(directory->FindNext({6.5, 1, 99, -1}, 0), 8);
    EXPECT_GT(directories.GetByteCount(), CRecordDirectory::MemoryFor(100));
  }
}

// A count that saturates at the largest int, as a sparse record index of 16 GiB gives.
TEST(RecordDirectory, ReckonsTheLargestCountWithoutOverflow) {
  constexpr std::size_t kRuns = std::size_t{1} << 26;  // The count / 32, rounded up.
  EXPECT_EQ(CRecordDirectory::MemoryFor(INT_MAX),
            sizeof(CRecordDirectory) + (std::size_t{INT_MAX} + kRuns) * sizeof(DRect));
  int reads = 0;
  EXPECT_FALSE(CShapefileDirectories(40 << 20).Get(
      ShapefileVersion(), INT_MAX,
      [&](int) {
        ++reads;
        return std::optional<DRect>();
      },
      Unchanged));
  EXPECT_EQ(reads, 0);

  const TempFolder folder;
  const std::string path = WriteDiagonal(folder / "a.shp", 0, 3);
  std::filesystem::resize_file(folder / "a.shx",
                               ShapefileHeader::kSize + kShxEntrySize * (std::size_t{INT_MAX} + 9));
  SettleShapefile(path);
  const auto source = Open(path);
  EXPECT_EQ(CursorAt(source, 0)->GetRecordCount(), INT_MAX);
  const std::size_t bytes_before = DirectoryBytes();
  EXPECT_TRUE(source->SearchExtent({0.5, 2, 2, 0.5}));
  EXPECT_EQ(DirectoryBytes(), bytes_before);
}

// A record with NaN bounds, and boxes the wrong way round or with NaN sides: the directory of a
// settled file answers as testing each record of a new one does.
TEST(Shapefile, FindsWithItsDirectoryWhatTestingEachRecordFinds) {
  const TempFolder folder;
  std::vector<Row> rows;
  for (const double x : {0.0, 1.0, double(NAN), 3.0}) rows.push_back({{{{x, x}}}, {"x"}});
  rows.push_back({{{{NAN, 2}}}, {"x"}});
  const std::string path = WriteShapefile(folder / "a.shp", mcPointShape, {{"NAME"}}, rows);
  const std::vector<std::pair<DRect, Ids>> cases{{{0.5, 3, 3, 0.5}, {1, 2, 3, 4}},
                                                 {{3, 0.5, 0.5, 3}, {}},
                                                 {{0.5, 0.5, 3, 3}, {}},
                                                 {{NAN, 3, 3, NAN}, {0, 1, 2, 3, 4}},
                                                 {{NAN, NAN, NAN, NAN}, {0, 1, 2, 3, 4}},
                                                 {{NAN, 0, 3, 3}, {}}};
  for (const bool settled : {false, true}) {
    if (settled) SettleShapefile(path);
    const std::size_t bytes_before = DirectoryBytes();
    const auto source = Open(path);
    for (const auto& [box, expected] : cases) {
      EXPECT_EQ(IdsOf(source->SearchExtent(box)), expected)
          << box.left << " " << box.top << " " << box.right << " " << box.bottom;
    }
    EXPECT_EQ(DirectoryBytes() > bytes_before, settled);
  }
}

// Two rewrites in place within one tick of the clock, each with the old times put back, as `cp -p`
// and `rsync -t` do, leave the same times and size: by them alone, a directory of the first would
// serve the second. So a file is trusted by its change time, which no writer sets, and only once
// that has settled.
TEST(Shapefile, KeepsNoBoundsOfAFileThatChangedJustNowWhateverItsTimes) {
  const TempFolder folder;
  const std::string path = WriteDiagonal(folder / "a.shp", 0, 40);
  const DRect box{9.5, 20, 20, 9.5};
  std::vector<std::filesystem::file_time_type> times;
  for (const char* name : {"a.shp", "a.shx", "a.dbf"}) {
    times.push_back(std::filesystem::last_write_time(folder / name));
  }
  const auto rewrite = [&](int first) {
    std::vector<Row> rows;
    for (int i = first; i < first + 40; ++i) rows.push_back({{{{double(i), double(i)}}}, {"x"}});
    WriteShapefile(path, mcPointShape, {{"NAME"}}, rows);
    int i = 0;
    for (const char* name : {"a.shp", "a.shx", "a.dbf"}) {
      std::filesystem::last_write_time(folder / name, times[i++]);
    }
  };

  const std::size_t bytes_before = DirectoryBytes();
  rewrite(5);
  EXPECT_EQ(IdsOf(Open(path)->SearchExtent(box)), (Ids{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(DirectoryBytes(), bytes_before);
  rewrite(0);
  const auto source = Open(path);
  const Ids expected{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
  EXPECT_EQ(IdsOf(source->SearchExtent(box)), expected);
  SettleShapefile(path);
  EXPECT_EQ(IdsOf(source->SearchExtent(box)), expected);
  EXPECT_GT(DirectoryBytes(), bytes_before);
}

// Fields, an index and bounds that could not be read while descriptors ran out are read at the
// next look, once there are some again.
TEST_F(SmallShapefile, OpensAgainWhatRanOutOfDescriptors) {
  auto exhausted = std::make_optional<DescriptorsRunOut>(2);  // For the ".shp" and ".shx".
  const auto source = Open(path);
  EXPECT_EQ(source->GetFieldInfo().GetFieldCount(), 0);
  exhausted.reset();

  EXPECT_EQ(source->GetFieldInfo().GetFieldCount(), 1);
  EXPECT_EQ(TextOf(*CursorAt(source, 3)->GetRecord(), 0), "d");
}

// A server's data may be replaced while it serves them. A source kept open reads them as a new
// source does, whether they were renamed onto, written in place or cut short.
TEST(Shapefile, ReadsItsFilesAsANewSourceDoesAfterTheyChange) {
  const TempFolder folder, elsewhere;
  const DRect box{0.5, 99, 99, 0.5};
  const std::string path = WriteDiagonal(folder / "a.shp", 0, 6);
  const auto kept = Open(path);
  EXPECT_EQ(IdsOf(kept->SearchExtent(box)), (Ids{1, 2, 3, 4, 5}));

  WriteDiagonal(elsewhere / "a.shp", 40, 3);
  for (const char* name : {"a.shp", "a.shx", "a.dbf"}) {
    std::filesystem::rename(elsewhere / name, folder / name);
  }
  EXPECT_EQ(IdsOf(kept->SearchExtent(box)), (Ids{0, 1, 2}));
  EXPECT_EQ(IdsOf(kept->SearchExtent({40.5, 99, 99, 0.5})), (Ids{1, 2}));
  EXPECT_EQ(PartsOf(*CursorAt(kept, 2)->GetShape()), (Parts{{{42, 42}}}));
  EXPECT_EQ(kept->GetExtent(), (DRect{40, 42, 42, 40}));

  WriteDiagonal(path, 60, 3);             // In place, as long as before.
  const DRect new_box{60, 99, 99, 59.5};  // Not around all: its bounds are tested.
  EXPECT_EQ(IdsOf(kept->SearchExtent(new_box)), (Ids{0, 1, 2}));
  EXPECT_EQ(TextOf(*CursorAt(kept, 1)->GetRecord(), 0), "x");

  std::filesystem::resize_file(path, ShapefileHeader::kSize + 28);  // One point record is left.
  for (const bool settled : {false, true}) {
    if (settled) SettleShapefile(path);
    for (const auto& source : {kept, Open(path)}) {
      EXPECT_EQ(IdsOf(source->SearchExtent(new_box)), (Ids{0}));
      EXPECT_TRUE(CursorAt(source, 0)->GetShape());
      EXPECT_FALSE(CursorAt(source, 1)->GetShape() || CursorAt(source, 2)->GetShape());
    }
  }
}

/// How many records a walk of the cursor visits, up to a bound that a cursor which runs on for ever
/// reaches.
int Steps(const ComPtr<CRecordCursor>& cursor) {
  constexpr int kBound = 100;
  int steps = 0;
  for (bool more = cursor->MoveFirst(); more && steps < kBound; more = cursor->MoveNext()) ++steps;
  return steps;
}

// A cursor found its records in the files that its source held: once the source takes up others,
// as renamed onto the old, with more records, it is at its end. The cursor of an index's
// selection, too, which stands on no record past those that the index marked.
TEST(Shapefile, CursorsEndOnceTheirSourceTakesUpOtherFiles) {
  const TempFolder folder, elsewhere;
  const std::string path = WriteDiagonal(folder / "a.shp", 0, 7);
  ASSERT_TRUE(BuildSpatialIndex(path, 2));
  SettleShapefile(path);
  const CSearchRect window({2.5, 4.5, 4.5, 2.5});
  const auto kept = Open(path);
  const std::vector<ComPtr<CRecordCursor>> cursors = {
      kept->SearchExtent({20, 30, 30, 20}), kept->SearchExtent(window.GetExtent()),
      kept->SearchAll(), kept->SearchShape(&window, mcIntersect, nullptr)};
  EXPECT_EQ(IdsOf(cursors[0]), Ids());
  EXPECT_THAT(IdsOf(cursors[1]), testing::IsSupersetOf({3, 4}));  // Those that the index gives.

  WriteDiagonal(elsewhere / "a.shp", 0, 12);
  for (const char* name : {"a.shp", "a.shx", "a.dbf"}) {
    std::filesystem::rename(elsewhere / name, folder / name);
  }
  EXPECT_EQ(kept->GetExtent(), (DRect{0, 11, 11, 0}));
  for (const auto& cursor : cursors) {
    EXPECT_EQ(Steps(cursor), 0);
    EXPECT_FALSE(cursor->MoveTo(Variant(3)) || cursor->GetRecord() || cursor->GetShape());
  }
  EXPECT_EQ(IdsOf(kept->SearchExtent(window.GetExtent())), (Ids{3, 4}));
}

// While its files are held, a source reads those that it holds, as one drawing does from its first
// pass to its last; once let go, it takes up what was written meanwhile.
TEST(Shapefile, ReadsTheFilesThatItHoldsUntilItLetsThemGo) {
  const TempFolder folder, elsewhere;
  const std::string path = WriteDiagonal(folder / "a.shp", 0, 7);
  const auto kept = Open(path);
  kept->HoldFiles();
  const auto cursor = kept->SearchAll();
  WriteDiagonal(elsewhere / "a.shp", 40, 3);
  for (const char* name : {"a.shp", "a.shx", "a.dbf"}) {
    std::filesystem::rename(elsewhere / name, folder / name);
  }
  EXPECT_EQ(kept->GetExtent(), (DRect{0, 6, 6, 0}));
  EXPECT_EQ(IdsOf(kept->SearchExtent({4.5, 99, 99, 4.5})), (Ids{5, 6}));
  EXPECT_EQ(Steps(cursor), 7);
  kept->ReleaseFiles();
  EXPECT_EQ(kept->GetExtent(), (DRect{40, 42, 42, 40}));
  EXPECT_EQ(Steps(cursor), 0);
}

// What could not be read while descriptors ran out, before or after the table, comes back at the
// next look: the coordinate system too.
TEST(Shapefile, ReadsItsProjectionFileAgainWhereDescriptorsRanOut) {
  for (const int left : {2, 3}) {  // For the geometry and the record index; and for the table.
    SCOPED_TRACE(left);
    const TempFolder folder;
    const std::string path = WriteDiagonal(folder / "a.shp", 0, 4);
    WriteFile(folder / "a.prj", ReadFile(SourcePath("examples/data/countries.prj")));
    auto exhausted = std::make_optional<DescriptorsRunOut>(left);
    const auto source = Open(path);
    EXPECT_FALSE(source->GetCoordSystem());
    exhausted.reset();

    EXPECT_EQ(source->GetFieldInfo().GetFieldCount(), 1);
    ASSERT_TRUE(source->GetCoordSystem());
    EXPECT_EQ(source->GetCoordSystem()->GetUnit(), mcDegree);
  }
}

/// How often a file of the folder is opened while `body` runs.
int OpensOf(const std::string& folder, const std::string& name, const std::function<void()>& body) {
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  Require(watch >= 0 && inotify_add_watch(watch, folder.c_str(), IN_OPEN) >= 0);
  body();
  int opens = 0;
  alignas(inotify_event) char events[4096];
  for (ssize_t size; (size = read(watch, events, sizeof(events))) > 0;) {
    for (ssize_t at = 0; at < size;) {
      const auto* event = reinterpret_cast<const inotify_event*>(events + at);
      if (event->len > 0 && name == event->name) ++opens;
      at += sizeof(inotify_event) + event->len;
    }
  }
  close(watch);
  return opens;
}

// A table that the process may not read stays unread until it or its folder changes: the files are
// not opened again at each search. Run as a user to whom permissions apply, which root is not.
TEST(Shapefile, KeepsATableThatItMayNotReadUntilItChanges) {
  const TempFolder folder;
  const std::string path = WriteDiagonal(folder / "a.shp", 0, 4);
  ASSERT_EQ(chmod(folder.path().c_str(), 0755), 0);
  ASSERT_EQ(chmod((folder / "a.dbf").c_str(), 0), 0);
  SettleFolder(folder.path());
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(255);
    const auto source = Open(path);
    const int opens = OpensOf(folder.path(), "a.shp", [&] {
      for (int i = 0; i < 20; ++i) source->SearchExtent({0.5, 9, 9, 0.5});
    });
    _exit(source->GetFieldInfo().GetFieldCount() == 0 ? std::min(opens, 100) : 200);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A directory is checked against the files once it is made, before any search that waited for it
// has it: when they changed meanwhile, none of those searches uses it.
TEST(ShapefileDirectories, GiveNoneWhoWaitedADirectoryOfFilesThatChanged) {
  CShapefileDirectories directories(CRecordDirectory::MemoryFor(10) + 1000);
  std::latch reading(1);
  const CRecordDirectory::Reader slow = [&](int index) {
    if (index == 0) reading.count_down();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return std::optional<DRect>({0, 0, 0, 0});
  };
  auto builder = std::async(std::launch::async, [&] {
    return directories.Get(ShapefileVersion(), 10, slow, [] { return false; });
  });
  reading.wait();
  const auto waited = directories.Get(
      ShapefileVersion(), 10, [](int) { return std::optional<DRect>(); }, Unchanged);
  EXPECT_FALSE(builder.get());
  EXPECT_FALSE(waited);
  EXPECT_EQ(directories.GetByteCount(), 0u);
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
