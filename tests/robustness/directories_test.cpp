/*
 * Checks that threads which search one shapefile at the same moment all find the right records,
 * and that the shared directories grow by the memory of about one directory, not one for each
 * thread.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <latch>

#include "data/builtin_formats.h"
#include "data/shapefile/shapefile_directories.h"
#include "tests/support/files.h"
#include "tests/support/shapefiles.h"

namespace orvane::test {
namespace {

using Ids = std::vector<int>;

/// The records that a search of the box finds, each with its shape read.
Ids Search(const std::string& path, const DRect& box) {
  Ids ids;
  // A source or cursor that fails to open gives an empty list, which the test sees as a wrong
  // answer.
  const ComPtr<CDataSourceBase> source = OpenBuiltinDataSource(path);
  const ComPtr<CRecordCursor> cursor = source ? source->SearchExtent(box) : nullptr;
  for (bool more = cursor && cursor->MoveFirst(); more; more = cursor->MoveNext()) {
    if (cursor->GetShape()) ids.push_back(cursor->GetFeatureID().value().lVal);
  }
  return ids;
}

TEST(Threads, SearchingTheSameFileShareOneDirectory) {
  constexpr int kThreads = 8, kColumns = 100, kRows = 50;
  const TempFolder folder;
  std::vector<Row> rows;  // Record i runs from (i mod 100, i div 100) half a degree up and right.
  for (int i = 0; i < kColumns * kRows; ++i) {
    const double x = i % kColumns, y = i / kColumns;
    rows.push_back({{{{x, y}, {x + 0.5, y + 0.5}}}});
  }
  const std::string path = WriteShapefile(folder / "grid.shp", mcLineShape, {{"NAME"}}, rows);
  SettleFolder(folder.path());

  const DRect box{10.25, 20.25, 12.25, 18.25};
  // An ID is 100 * row + column: rows 18 to 20 and columns 10 to 12. Column 12 starts left of the
  // edge at 12.25; column 13 lies beyond it.
  const Ids expected{1810, 1811, 1812, 1910, 1911, 1912, 2010, 2011, 2012};
  const std::size_t bytes_before = CShapefileDirectories::Shared().GetByteCount();
  std::latch start(kThreads);
  std::vector<std::future<Ids>> threads;
  for (int thread = 0; thread < kThreads; ++thread) {
    // `std::launch::async` is needed: deferred tasks would run one by one in `get`, and the first
    // would wait at the latch for ever.
    threads.push_back(std::async(std::launch::async, [&] {
      start.arrive_and_wait();
      return Search(path, box);
    }));
  }
  for (auto& thread : threads) EXPECT_EQ(thread.get(), expected);

  const std::size_t kept = CShapefileDirectories::Shared().GetByteCount() - bytes_before;
  EXPECT_GE(kept, CRecordDirectory::MemoryFor(kColumns * kRows));
  EXPECT_LT(kept, 2 * CRecordDirectory::MemoryFor(kColumns * kRows));
}

}  // namespace
}  // namespace orvane::test
