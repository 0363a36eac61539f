/*
 * Calls CTools through its interface on a temporary folder and checks which files are left, what
 * an index build writes and how unique strings look. Cleaning up depends on a file's name, its
 * kind, its age and whether a writer still holds it. For the last of these, WriterElsewhere keeps
 * a pending file open in a second process until the test kills it.
 */
#include "data/tools.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "server/pending_file.h"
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
  // Backslashes are ordinary characters in a file name here. If the third name were read as a
  // path, its removal would hit map.gif.
  for (const char* name : {"temp_1.jpg", "TEMP_2.Png", "temp_\\..\\map.gif", "temp_3.txt",
                           "map.gif", "temp_\xE9.jpg", "Temp_\xE2\x82\xAC.BMP"}) {
    WriteFile(folder / name, "");
  }
  std::filesystem::create_directory(folder / "temp_4.png");

  // The files have just been made, so an age of 1 spares all eight names. A missing folder also
  // gives an empty text.
  EXPECT_EQ(Get(tools, &ITools::RemoveTempFiles, Text(folder.path()), 1), "");
  EXPECT_EQ(Get(tools, &ITools::RemoveTempFiles, Text(folder / "missing"), 0), "");
  EXPECT_EQ(folder.Names().size(), 8u);
  // An age of 0 takes the five images, whatever their case and even with a byte that is not UTF-8.
  // The text file, the map and the directory stay.
  EXPECT_EQ(Get(tools, &ITools::RemoveTempFiles, Text(folder.path() + '\\'), 0), "");
  EXPECT_EQ(folder.Names(), kept);
}

/// A writer in another process, that has begun its pending file and goes on until it is killed.
class WriterElsewhere {
 public:
  // Returns only once the child has sent a byte, which it does after its pending file exists.
  explicit WriterElsewhere(const std::string& destination) {
    int ready[2];
    if (pipe(ready) != 0) throw std::runtime_error("no pipe");
    child_ = fork();
    if (child_ == 0) {
      const CPendingFile pending(destination);
      const char done = 1;
      // The child sleeps inside the scope of its pending file, so SIGKILL ends it without running
      // the destructor and the file stays behind.
      if (write(ready[1], &done, 1) == 1) pause();
      // Leaves without running the destructors and exit handlers copied from the test process.
      _exit(1);
    }
    char done = 0;
    // With the parent's write end closed, a child that dies early ends the read with 0 bytes
    // instead of leaving it waiting.
    close(ready[1]);
    if (child_ < 0 || read(ready[0], &done, 1) != 1) throw std::runtime_error("no writer");
    close(ready[0]);
  }

  // Call it only while a child runs: kill takes -1 as every process it may signal. Waiting for the
  // child makes sure that it is gone before the next cleanup.
  void Kill() {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
    child_ = -1;
  }

  ~WriterElsewhere() {
    if (child_ > 0) Kill();
  }

 private:
  pid_t child_ = -1;
};

TEST_F(Tools, RemovesThePendingFilesThatNoWriterHolds) {
  using testing::Contains;
  using testing::Not;
  const std::string kAbandoned = "pending-0f8e6b1a-3c2d-4e5f-8a9b-0c1d2e3f4a5b.png";
  const std::string kLink = "pending-1f8e6b1a-3c2d-4e5f-8a9b-0c1d2e3f4a5b.png";
  WriteFile(folder / kAbandoned, "left by a writer that was killed");
  WriteFile(folder / "pending-map.png", "not a pending file");
  std::filesystem::create_symlink(kAbandoned, folder / kLink);
  const std::string kPipe = "pending-2f8e6b1a-3c2d-4e5f-8a9b-0c1d2e3f4a5b";
  // A plain open of a pipe waits for its other end, so a cleanup that tried this one could hang.
  ASSERT_EQ(mkfifo((folder / kPipe).c_str(), 0666), 0);
  CPendingFile here(folder / "map.png");
  WriterElsewhere elsewhere(folder / "legend.png");
  const auto pending_count = [&] {
    return std::ranges::count_if(folder.Names(),
                                 [](const std::string& name) { return IsPendingFileName(name); });
  };

  EXPECT_EQ(Get(tools, &ITools::RemoveTempFiles, Text(folder.path()), 1), "");
  EXPECT_EQ(pending_count(), 5);  // None is old enough.
  EXPECT_EQ(Get(tools, &ITools::RemoveTempFiles, Text(folder.path()), 0), "");
  EXPECT_THAT(folder.Names(), Not(Contains(kAbandoned)));
  EXPECT_THAT(folder.Names(), Contains(kLink));
  EXPECT_THAT(folder.Names(), Contains("pending-map.png"));
  EXPECT_EQ(pending_count(), 4);  // The link, the pipe, and the files of the two writers.

  // Once its writer is dead, the file counts as abandoned and the next cleanup takes it: 4 becomes
  // 3.
  elsewhere.Kill();
  EXPECT_EQ(Get(tools, &ITools::RemoveTempFiles, Text(folder.path()), 0), "");
  EXPECT_EQ(pending_count(), 3);
  here.file().Write({reinterpret_cast<const BYTE*>("map"), 3});
  // Committing turns the held pending file into map.png, which shows that the cleanups before left
  // it usable.
  here.Commit();
  EXPECT_EQ(ReadFile(folder / "map.png"), "map");
  EXPECT_EQ(Get(tools, &ITools::RemoveTempFiles, Text(folder.path()), 0), "");
  EXPECT_THAT(folder.Names(), testing::ElementsAre("map.png", kLink, kPipe, "pending-map.png"));
}

TEST_F(Tools, BuildsAnIndexOfDepthEightUnlessToldOtherwise) {
  Variant path(Utf8ToWide(CopyExample("cities", folder.path()))), built;
  // Calling by number with a single argument leaves the depth out.
  DISPPARAMS params{.rgvarg = &path, .cArgs = 1};
  ASSERT_EQ(tools->Invoke(2, IID_NULL, 0, DISPATCH_METHOD, &params, &built, nullptr, nullptr),
            S_OK);
  EXPECT_EQ(ToText(built), "True");
  // Byte 9 follows the five characters of the signature and the four bytes of the count, and is
  // the low byte of the depth.
  EXPECT_EQ(ReadFile(folder / "cities.stx").at(9), 8);
}

TEST_F(Tools, MakesUniqueStringsWithoutHyphens) {
  const std::string first = Get(tools, &ITools::GetUniqueString);
  // The capital A marks where a hyphen would be; the digits themselves are lower case.
  EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{8}(A[0-9a-f]{4}){3}A[0-9a-f]{12}"));
  EXPECT_NE(Get(tools, &ITools::GetUniqueString), first);
}

}  // namespace
}  // namespace orvane::test
