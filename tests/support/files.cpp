/*
 * Gives tests their paths, whole-file reading and writing, and folders that clean up after
 * themselves. Settling works in two steps: a file's last write is first set back, then its status
 * is polled until `FileVersion` calls it settled. Failures surface as exceptions, except in the
 * destructor of `TempFolder`.
 */
#include "tests/support/files.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/system/file_version.h"

namespace orvane::test {

std::string SourcePath(std::string_view relative) {
  return ORVANE_SOURCE_DIR "/" + std::string(relative);
}

std::string BuildPath(std::string_view relative) {
  return ORVANE_BINARY_DIR "/" + std::string(relative);
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::ostringstream bytes;
  // An empty file sets the failbit of `bytes` here, which does no harm as only the text is taken
  // from it.
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

namespace {

void WaitUntilSettled(const std::string& path) {
  for (;;) {
    // The status is read anew in each round. There is no time limit, but a file that vanishes ends
    // the wait with an exception.
    struct stat status;
    if (stat(path.c_str(), &status) != 0) throw std::runtime_error("cannot settle " + path);
    if (FileVersion::Of(status).IsSettled()) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void SetBack(const std::string& path) {
  std::filesystem::last_write_time(path,
                                   std::filesystem::last_write_time(path) - std::chrono::hours(1));
}

}  // namespace

void Settle(const std::string& path) {
  SetBack(path);
  WaitUntilSettled(path);
}

void SettleFolder(const std::string& folder) {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    paths.push_back(entry.path());
  }
  paths.push_back(folder);
  // All are set back before the first wait, so that the waits overlap instead of adding up.
  for (const std::string& path : paths) SetBack(path);
  for (const std::string& path : paths) WaitUntilSettled(path);
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary);
  // Without the flush, a full disk might show only when the destructor closes the file, which
  // reports nothing.
  if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path);
}

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "orvane-XXXXXX") {
  // `mkdtemp` replaces the six X's within `path_` itself, which then holds the real name.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
}

TempFolder::~TempFolder() {
  // With an error code `remove_all` reports failures there instead of throwing them out of a
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TempFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    names.push_back(entry.path().filename());
  }
  // A directory is listed in no particular order.
  std::ranges::sort(names);
  return names;
}

}  // namespace orvane::test
