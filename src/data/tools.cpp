#include "data/tools.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <ctime>

#include "data/index/spatial_index.h"
#include "platform/system/code_page.h"
#include "platform/system/path.h"
#include "server/conversions.h"
#include "server/paths.h"
#include "server/pending_file.h"
#include "server/system_error_text.h"

namespace orvane {
namespace {

bool IsTempImageName(std::string_view name) {
  constexpr std::array kExtensions{".jpg", ".png", ".gif", ".bmp"};
  return StartsWithIgnoringCase(name, "temp_") &&
         std::ranges::count(kExtensions, ToAsciiLower(GetFileExtension(name))) > 0;
}

/// The age counts from the file's birth, or from its last write where no birth is recorded.
bool IsFileAsOldAs(const std::string& native_path, LONG minutes) {
  constexpr int kSecondsPerMinute = 60;
  struct statx status;
  if (statx(AT_FDCWD, native_path.c_str(), AT_SYMLINK_NOFOLLOW,
            STATX_TYPE | STATX_BTIME | STATX_MTIME, &status) != 0 ||
      S_ISDIR(status.stx_mode)) {
    return false;
  }
  const auto created = status.stx_mask & STATX_BTIME ? status.stx_btime : status.stx_mtime;
  return minutes <= 0 ||
         created.tv_sec <= std::time(nullptr) - std::int64_t{minutes} * kSecondsPerMinute;
}

bool Remove(const std::string& name, const std::string& path) {
  return IsPendingFileName(name) ? RemoveAbandonedPendingFile(path) : unlink(path.c_str()) == 0;
}

/// Deletes the temporary images, and the pending files that writers killed on the way left behind
/// (those that a writer still holds stay). Stops at the first file that cannot be deleted, and
/// gives the system's message for it. The names are tested as the file system holds them, so one
/// that the code page cannot spell is deleted like the others.
std::string RemoveTempImages(std::string_view folder, LONG minutes) {
  const std::string native_folder = NativePath(MakePath(folder, ""));
  for (const std::string& name : ListNativeDirectory(native_folder)) {
    const std::string path = native_folder + name;
    if ((IsTempImageName(name) || IsPendingFileName(name)) && IsFileAsOldAs(path, minutes) &&
        !Remove(name, path)) {
      return GetSystemErrorText(errno);
    }
  }
  return {};
}

}  // namespace

HRESULT CTools::BuildIndex(BSTR filename, LONG depth, VARIANT_BOOL* result) {
  return ReturnSuccess(result, [&] { return BuildSpatialIndex(BSTRToCString(filename), depth); });
}

HRESULT CTools::GetUniqueString(BSTR* result) {
  return Guard(S_OK, [&] {
    std::string text = UuidToString(UuidCreate());
    std::ranges::replace(text, '-', 'A');
    return CopyStringToBSTR(result, text);
  });
}

HRESULT CTools::RemoveTempFiles(BSTR folder, LONG minutes, BSTR* error_text) {
  if (!error_text) return E_POINTER;
  return Guard(E_OUTOFMEMORY, [&] {
    return CopyStringToBSTR(error_text, RemoveTempImages(BSTRToCString(folder), minutes));
  });
}

}  // namespace orvane
