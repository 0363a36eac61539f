/*
 * Checks that CPendingFile writes a new file beside its destination and puts it in place on Commit
 * alone. Without Commit, or when it is refused, the older file stays and the pending one is gone
 * once the object is destroyed. The tests cover what may be replaced, by which user, and how
 * pending files are named. Listing the folder after the object's end is how they detect leftovers.
 */
#include "server/pending_file.h"

#include <gmock/gmock.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "server/exceptions.h"
#include "tests/support/files.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

fs::perms PermissionsOf(const std::string& path) {
  // Asks about the path itself and does not follow a link. The mask keeps the nine read, write and
  // execute bits.
  return fs::symlink_status(path).permissions() & fs::perms::all;
}

/// Writes a new file in place of the destination, as every writer of the library does.
void Replace(const std::string& destination, std::string_view bytes) {
  CPendingFile pending(destination);
  pending.file().Write({reinterpret_cast<const BYTE*>(bytes.data()), bytes.size()});
  pending.Commit();
}

/// Whether `step` succeeds when run by an ordinary user: by this process, or by a child of it that
/// has become the user "nobody" when this one is root's.
bool AsOrdinaryUser(const std::function<bool()>& step) {
  // An ordinary user needs no child process, so the step runs right here.
  if (geteuid() != 0) return step();
  const pid_t child = fork();
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    // The order matters: after setuid the process is no longer root and could not drop its groups
    // any more. If one call fails, the step is not run and the answer is false.
    const bool done =
        setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0 && step();
    // Leaves at once, without running the exit handlers or flushing the output buffers that the
    // child copied from the test process.
    _exit(done ? 0 : 1);
  }
  int status = 0;
  // A failed fork, a child ended by a signal and a nonzero exit code all count as false.
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

TEST(PendingFile, ReplacesTheOlderFileOnlyWhenCommittedAndKeepsItsPermissions) {
  const test::TempFolder folder;
  test::WriteFile(folder / "ROADS.STX", "old");
  fs::permissions(folder / "ROADS.STX",
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // Without Commit comes first, so that "old" is still there for the second round to replace.
  for (const bool commit : {false, true}) {
    {
      // The destination is given in another case than the file on disk. The existing file is found
      // all the same, and its spelling is kept.
      CPendingFile pending(folder / "roads.stx");
      test::WriteFile(pending.path(), "new");
      if (commit) pending.Commit();
    }
    EXPECT_THAT(folder.Names(), ElementsAre("ROADS.STX"));
    EXPECT_EQ(test::ReadFile(folder / "ROADS.STX"), commit ? "new" : "old");
    EXPECT_EQ(PermissionsOf(folder / "ROADS.STX"), fs::perms(0640));
  }
}

TEST(PendingFile, ReplacesNothingButARegularFile) {
  // Each maker puts something other than a regular file at the destination. The links lead to a
  // file, to nothing and to a device, so that following one would show.
  const std::pair<const char*, std::function<void(const std::string&)>> kDestinations[] = {
      {"a link to a file", [](auto& path) { fs::create_symlink("file", path); }},
      {"a link to nothing", [](auto& path) { fs::create_symlink("none", path); }},
      {"a link to a device", [](auto& path) { fs::create_symlink("/dev/null", path); }},
      {"a pipe", [](auto& path) { ASSERT_EQ(mkfifo(path.c_str(), 0666), 0); }},
      {"a folder", [](auto& path) { fs::create_directory(path); }},
  };
  for (const auto& [name, make] : kDestinations) {
    // Found before anything is written, or put there while the new file was written.
    for (const bool before : {true, false}) {
      const test::TempFolder folder;
      test::WriteFile(folder / "file", "old");
      const std::string destination = folder / "map.png";
      if (before) {
        make(destination);
        EXPECT_THROW(Replace(destination, "new"), CFileException) << name;
      } else {
        CPendingFile pending(destination);
        // The destination was free when the pending file was created, so Commit has to look again.
        make(destination);
        EXPECT_THROW(pending.Commit(), CFileException) << name;
      }
      EXPECT_THAT(folder.Names(), ElementsAre("file", "map.png")) << name;
      // The target of a link must not have been written through it.
      EXPECT_EQ(test::ReadFile(folder / "file"), "old") << name;
      EXPECT_EQ(fs::symlink_status(destination).type() == fs::file_type::symlink,
                std::string_view(name).starts_with("a link"))
          << name;
    }
  }
}

TEST(PendingFile, ReplacesAFileOnlyWhereTheProcessCouldWriteIt) {
  const test::TempFolder folder;
  // Everyone may add and remove files in this folder, so a refusal can come only from the mode of
  // the file itself.
  fs::permissions(folder.path(), fs::perms::all);
  const std::string destination = folder / "roads.rtn";
  test::WriteFile(destination, "old");
  const auto refused = [&] {
    try {
      Replace(destination, "new");
      return false;
    } catch (const CFileException&) {
      // Being refused is not enough: the old contents must also have survived.
      return test::ReadFile(destination) == "old";
    }
  };
  // Writable by its owner only: another user may not replace it, root may.
  fs::permissions(destination, fs::perms(0644));
  EXPECT_TRUE(AsOrdinaryUser(refused));
  // Read-only to everyone: nobody replaces it, root neither.
  fs::permissions(destination, fs::perms(0444));
  // Root could write to the file in spite of its mode, so this shows that the mode itself is
  // respected.
  EXPECT_TRUE(refused());
  EXPECT_TRUE(AsOrdinaryUser(refused));
  EXPECT_THAT(folder.Names(), ElementsAre("roads.rtn"));
  EXPECT_EQ(PermissionsOf(destination), fs::perms(0444));
}

TEST(PendingFile, FitsItsNameBesideAnyDestinationThatTheFolderAllows) {
  // 255 bytes is the usual limit for one file name on Linux.
  const std::string kLongest(255, 'a');
  // The destination's name, and whether its extension is kept.
  const std::pair<std::string, bool> kNames[] = {
      {"b." + std::string(220, 'c'), false},
      {kLongest.substr(4) + ".png", true},
      {"b." + kLongest.substr(2), false},
      {kLongest, true},
      {"map.png", true},
      {"b.", true},
  };
  for (const auto& [name, with_extension] : kNames) {
    const test::TempFolder folder;
    const std::string destination = folder / name;
    {
      CPendingFile pending(destination);
      // Two writers of one destination may be at work at once, and each needs a name of its own.
      CPendingFile other(destination);
      EXPECT_NE(pending.path(), other.path());
      const std::string pending_name = fs::path(pending.path()).filename();
      EXPECT_EQ(fs::path(pending.path()).parent_path(), folder.path()) << name;
      EXPECT_LE(pending_name.size(), 255u) << name;
      EXPECT_TRUE(IsPendingFileName(pending_name)) << pending_name;
      EXPECT_EQ(fs::path(pending_name).extension() == fs::path(name).extension(), with_extension)
          << name;
    }
    // The block above has ended, so both pending files are gone and the folder must now hold the
    // destination alone.
    Replace(destination, "new");
    EXPECT_THAT(folder.Names(), ElementsAre(name));
    EXPECT_EQ(test::ReadFile(destination), "new");
  }
}

TEST(PendingFile, ItsNamesAreToldFromOthers) {
  // The form is "pending-", then lowercase hexadecimal groups of 8, 4, 4, 4 and 12 digits joined
  // by hyphens, then the end or a dot. A further character without a dot, a capital, a digit too
  // few or another separator makes it an ordinary name.
  const std::pair<const char*, bool> kNames[] = {
      {"pending-0f8e6b1a-3c2d-4e5f-8a9b-0c1d2e3f4a5b.png", true},
      {"pending-0f8e6b1a-3c2d-4e5f-8a9b-0c1d2e3f4a5b", true},
      {"pending-0f8e6b1a-3c2d-4e5f-8a9b-0c1d2e3f4a5b.", true},
      {"pending-0f8e6b1a-3c2d-4e5f-8a9b-0c1d2e3f4a5bc", false},
      {"pending-0F8E6B1A-3C2D-4E5F-8A9B-0C1D2E3F4A5B.png", false},
      {"pending-0f8e6b1a-3c2d-4e5f-8a9b-0c1d2e3f4a5.png", false},
      {"pending-0f8e6b1aA3c2dA4e5fA8a9bA0c1d2e3f4a5b.png", false},
      {"Pending-0f8e6b1a-3c2d-4e5f-8a9b-0c1d2e3f4a5b.png", false},
      {"temp_0f8e6b1a-3c2d-4e5f-8a9b-0c1d2e3f4a5b.png", false},
      {"pending-map.png", false},
  };
  for (const auto& [name, pending] : kNames) EXPECT_EQ(IsPendingFileName(name), pending) << name;
}

}  // namespace
}  // namespace orvane
