#include "server/file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <new>

#include "server/exceptions.h"
#include "tests/support/files.h"

namespace orvane {
namespace {

using test::TempFolder;

/// The system's error number with which opening the path fails; 0 when it opens.
int OpenError(const std::string& path) {
  try {
    CFile::Open(path);
    return 0;
  } catch (const CFileException& failure) {
    return failure.error();
  }
}

/// Whether the failure that `fail` throws lasts.
bool Lasts(const std::function<void()>& fail) {
  try {
    fail();
  } catch (...) {
    return FailureLasts();
  }
  ADD_FAILURE() << "nothing was thrown";
  return false;
}

// A file that is missing, lies behind a file or a loop of links, fails for good; one that could
// not be opened as descriptors or memory ran out, or a device failed, may open at the next try.
TEST(File, FailsWithTheSystemsReasonWhichTellsWhetherItLasts) {
  const TempFolder folder;
  test::WriteFile(folder / "a.dbf", "x");
  std::filesystem::create_symlink(folder / "loop", folder / "loop");
  const std::pair<std::string, int> opened[] = {
      {folder / "missing.dbf", ENOENT},
      {folder / "a.dbf/b.dbf", ENOTDIR},
      {folder / "loop", ELOOP},
      {folder.path(), EINVAL},  // A folder is no file.
      {folder / "a.dbf", 0},
  };
  for (const auto& [path, error] : opened) EXPECT_EQ(OpenError(path), error) << path;

  const std::pair<std::function<void()>, bool> failures[] = {
      {[] { throw CFileException(EACCES); }, true},  {[] { throw CFileException(ENOENT); }, true},
      {[] { throw CFileException(ENOTDIR); }, true}, {[] { throw CFileException(ELOOP); }, true},
      {[] { throw CArchiveException(); }, true},     {[] { throw CFileException(EMFILE); }, false},
      {[] { throw CFileException(ENFILE); }, false}, {[] { throw CFileException(ENOMEM); }, false},
      {[] { throw CFileException(EINTR); }, false},  {[] { throw CFileException(EIO); }, false},
      {[] { throw std::bad_alloc(); }, false},
  };
  for (int i = 0; const auto& [fail, lasts] : failures) EXPECT_EQ(Lasts(fail), lasts) << i++;
}

}  // namespace
}  // namespace orvane
