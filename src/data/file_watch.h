#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/com/com_ptr.h"
#include "platform/com/guard.h"
#include "platform/system/file_version.h"
#include "server/exceptions.h"

namespace orvane {

class CCoordSystemData;

/// Of the file that a native path names; nothing when there is none, or it is no regular file.
std::optional<FileVersion> VersionAt(const std::string& native);

/// Of the folder that a native path names; nothing when there is none.
std::optional<FileVersion> FolderVersionAt(const std::string& native);

/// What was at some paths when a source opened its files, to tell later whether they are still
/// those files, as they were. Files that had not settled then may have changed again without a
/// trace: they never count as current.
class CFileWatch {
 public:
  /// Looks at the paths, before the files are opened.
  explicit CFileWatch(std::vector<std::string> native_paths);

  /// Looks again, once they have been read: a file that changed meanwhile leaves the watch
  /// unsteady.
  void Confirm();

  /// Whether the paths still name the files seen, as they were, all settled when seen.
  bool IsCurrent() const { return steady_ && Look() == seen_; }

  /// Whether the other saw the same versions of the files, which may thus still be these.
  bool SawSame(const CFileWatch& other) const { return seen_ == other.seen_; }

 private:
  std::vector<std::optional<FileVersion>> Look() const;

  std::vector<std::string> paths_;
  FileVersion::Time looked_;  ///< Before the first look.
  std::vector<std::optional<FileVersion>> seen_;
  bool steady_ = false;
};

/// Opens a companion file that may be missing or damaged: what `open` gives, none where the file
/// is malformed or cannot be read for a reason that lasts. Where it cannot be read for a reason
/// that may pass, also none, and `whole` is cleared, so that the files are opened anew at the next
/// look.
template <class Result, class Open>
std::optional<Result> OpenCompanion(bool& whole, Open&& open) {
  bool read = false;
  std::optional<Result> result = TryOr(std::nullopt, [&] {
    std::optional<Result> opened =
        UnlessLasting(std::optional<Result>(), [&] { return std::optional<Result>(open()); });
    read = true;
    return opened;
  });
  if (!read) whole = false;
  return result;
}

/// The coordinate system of a companion file of WKT text: null where there is no such file, or it
/// is of no use. As `OpenCompanion`, `whole` is cleared where it could not be read for now.
ComPtr<CCoordSystemData> ReadCoordSystemFile(bool& whole, std::string_view path);

}  // namespace orvane
