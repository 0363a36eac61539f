/*
 * Cuts paths at the last separator and at the last dot of the name, so that directory, title and
 * extension joined again give the whole path.
 */
#include "server/paths.h"

#include <unistd.h>

#include "platform/system/module.h"
#include "platform/system/path.h"

namespace orvane {
namespace {

std::string_view FileName(std::string_view path) {
  // Without a separator, npos + 1 wraps to 0 and the whole path is the name.
  return path.substr(path.find_last_of(kPathSeparators) + 1);
}

bool IsSeparator(char c) { return kPathSeparators.find(c) != kPathSeparators.npos; }

}  // namespace

std::string GetFileDirectory(std::string_view path) {
  return std::string(path.substr(0, path.size() - FileName(path).size()));
}

std::string GetFileTitle(std::string_view path) {
  const std::string_view name = FileName(path);
  // a.tar.gz gives a.tar, .cfg gives an empty title, and a name without a dot stays whole.
  return std::string(name.substr(0, name.rfind('.')));
}

std::string GetFileExtension(std::string_view path) {
  return std::string(FileName(path).substr(GetFileTitle(path).size()));
}

std::string MakePath(std::optional<std::string_view> directory, std::string_view name,
                     std::string_view extension) {
  std::string path(directory.value_or(""));
  if (directory && (path.empty() || !IsSeparator(path.back()))) path += '\\';
  if (!name.empty() && IsSeparator(name.front())) name.remove_prefix(1);
  path += name;
  if (!extension.empty() && extension.front() != '.') path += '.';
  return path += extension;
}

std::string CompanionPath(std::string_view path, std::string_view extension) {
  // The directory keeps its own separator, so MakePath gets none: maps/roads.shp with dbf gives
  // maps/roads.dbf.
  return GetFileDirectory(path) + MakePath(std::nullopt, GetFileTitle(path), extension);
}

bool FileExists(std::string_view path) { return access(NativePath(path).c_str(), F_OK) == 0; }

std::string GetModuleDirectory() {
  // Its address lies within this library, which tells GetModuleFileName which module is meant.
  static const char kInThisModule = 0;
  return GetFileDirectory(GetModuleFileName(&kInThisModule));
}

}  // namespace orvane
