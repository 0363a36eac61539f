/*
 * Tells whether files are still what they were when a source read them, by comparing versions
 * taken with `stat`. The constructor takes the first look, `Confirm` a second after reading, and
 * `IsCurrent` one more on each call to a steady watch. A reader for coordinate system files is
 * here too.
 */
#include "data/file_watch.h"

#include <sys/stat.h>

#include <algorithm>
#include <utility>

#include "coordsys/coord_system_data.h"
#include "platform/system/byte_reader.h"
#include "server/file.h"

namespace orvane {
namespace {

std::optional<FileVersion> VersionOfKind(const std::string& native, bool is_folder) {
  struct stat status;
  // Any failure of `stat` counts as absence, a folder without access as much as a missing file.
  if (stat(native.c_str(), &status) != 0) return std::nullopt;
  if (is_folder ? !S_ISDIR(status.st_mode) : !S_ISREG(status.st_mode)) return std::nullopt;
  return FileVersion::Of(status);
}

}  // namespace

std::optional<FileVersion> VersionAt(const std::string& native) {
  return VersionOfKind(native, /*is_folder=*/false);
}

std::optional<FileVersion> FolderVersionAt(const std::string& native) {
  return VersionOfKind(native, /*is_folder=*/true);
}

CFileWatch::CFileWatch(std::vector<std::string> native_paths)
    : paths_(std::move(native_paths)), looked_(std::chrono::steady_clock::now()), seen_(Look()) {}

void CFileWatch::Confirm() {
  // A file missing at both looks does not unsettle the watch; if it appears later, `IsCurrent`
  // turns false.
  steady_ = Look() == seen_ && std::ranges::all_of(seen_, [&](const auto& version) {
              return !version || version->IsSettled(looked_);
            });
}

std::vector<std::optional<FileVersion>> CFileWatch::Look() const {
  std::vector<std::optional<FileVersion>> versions;
  versions.reserve(paths_.size());
  for (const std::string& path : paths_) versions.push_back(VersionAt(path));
  return versions;
}

ComPtr<CCoordSystemData> ReadCoordSystemFile(bool& whole, std::string_view path) {
  return OpenCompanion<ComPtr<CCoordSystemData>>(
             whole,
             [&] {
               auto system = MakeRef<CCoordSystemData>();
               return system->SetFromWkt(AsText(CFile::Open(path).ReadAll())) ? system : nullptr;
             })
      .value_or(nullptr);
}

}  // namespace orvane
