#include "platform/system/path.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

#include "platform/system/c_handle.h"
#include "platform/system/code_page.h"

namespace orvane {

std::vector<std::string> ListNativeDirectory(const std::string& folder) {
  std::vector<std::string> names;
  const CHandle<DIR, closedir> directory(opendir(folder.c_str()));
  while (const dirent* entry = directory ? readdir(directory.get()) : nullptr) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  std::ranges::sort(names);
  return names;
}

namespace {

bool Exists(const std::string& native) { return access(native.c_str(), F_OK) == 0; }

/// How `folder`, which is empty or ends with a slash, spells a name.
std::string SpellingIn(const std::string& folder, const std::string& name) {
  if (name.empty() || Exists(folder + name)) return name;
  const std::u16string wanted = Utf8ToWide(name);
  for (const std::string& candidate : ListNativeDirectory(folder + '.')) {
    if (WideEqualsIgnoringCase(Utf8ToWide(candidate), wanted)) return candidate;
  }
  return name;
}

}  // namespace

std::string NativePath(std::string_view path) {
  if (path.find('\0') != path.npos) return {};
  std::string written = AnsiToUtf8(path);
  std::ranges::replace(written, '\\', '/');
  if (written.size() >= PATH_MAX || Exists(written)) return written;

  std::string resolved;
  for (std::size_t start = 0;;) {
    const std::size_t end = written.find('/', start);
    resolved += SpellingIn(resolved, written.substr(start, end - start));
    if (end == written.npos) return resolved;
    resolved += '/';
    start = end + 1;
  }
}

std::vector<std::string> ListDirectory(std::string_view folder) {
  std::vector<std::string> names = ListNativeDirectory(NativePath(folder));
  for (std::string& name : names) name = Utf8ToAnsi(name);
  return names;
}

}  // namespace orvane
