#include "platform/system/path.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <memory>
#include <optional>
#include <utility>

#include "platform/system/c_handle.h"
#include "platform/system/code_page.h"
#include "platform/system/file_version.h"
#include "platform/system/lru_cache.h"

namespace orvane {

namespace {

/// None when the folder could not be read to its end.
using Names = std::optional<std::vector<std::string>>;

Names ReadNames(const std::string& folder) {
  std::vector<std::string> names;
  const CHandle<DIR, closedir> directory(opendir(folder.c_str()));
  if (!directory) return std::nullopt;
  for (;;) {
    errno = 0;
    const dirent* entry = readdir(directory.get());
    if (!entry) break;
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  if (errno != 0) return std::nullopt;
  std::ranges::sort(names);
  return names;
}

bool Exists(const std::string& native) { return access(native.c_str(), F_OK) == 0; }

/// A folder's names in order, each also as it is compared.
struct Listing {
  explicit Listing(Names native) {
    if (!native) return;
    names.reserve(native->size());
    for (std::string& name : *native) {
      bytes += sizeof(Name) + name.capacity() + sizeof(char16_t) * name.size();
      std::u16string wide = Utf8ToWide(name);
      names.push_back({std::move(name), std::move(wide)});
    }
  }

  struct Name {
    std::string native;
    std::u16string wide;
  };
  std::vector<Name> names;
  std::size_t bytes = sizeof(Listing);
};

/// The folders in which names were last looked up ignoring case. Each layer looks up several
/// companion files in its folder, and a server opens the same layers again and again: reading the
/// folder once serves them all. A listing is kept with the folder's version, which a new, removed
/// or renamed name changes, and only once that version is settled and the folder was read to its
/// end: one that could not be read, as when descriptors ran out, is read again at the next look-up.
class ListingCache {
 public:
  static ListingCache& Get() {
    static ListingCache cache;
    return cache;
  }

  /// Empty when the folder cannot be read.
  std::shared_ptr<const Listing> Read(const std::string& folder) {
    const FileVersion::Time looked = std::chrono::steady_clock::now();
    struct stat status;
    if (stat(folder.c_str(), &status) != 0) return std::make_shared<Listing>(Names{});
    const FileVersion version = FileVersion::Of(status);
    if (const std::optional<Entry> found = cache_.Find(folder);
        found && found->version == version) {
      return found->listing;
    }
    Names names = ReadNames(folder);
    const bool whole = names.has_value();
    auto listing = std::make_shared<const Listing>(std::move(names));
    if (whole && version.IsSettled(looked)) {
      cache_.Insert(folder, {version, listing}, listing->bytes + folder.capacity());
    }
    return listing;
  }

 private:
  /// Some thousand names in a few dozen folders.
  static constexpr std::size_t kByteLimit = 1 << 20;

  struct Entry {
    FileVersion version;
    std::shared_ptr<const Listing> listing;
  };

  SharedLruCache<std::string, Entry> cache_{kByteLimit};
};

/// How a folder, which is empty or ends with a slash, spells a name that is not there as written.
std::string LookUp(const std::string& folder, const std::string& name) {
  const std::u16string wanted = Utf8ToWide(name);
  const std::shared_ptr<const Listing> listing = ListingCache::Get().Read(folder + '.');
  for (const Listing::Name& candidate : listing->names) {
    if (WideEqualsIgnoringCase(candidate.wide, wanted)) return candidate.native;
  }
  return name;
}

/// Where the part of the path that exists as written ends, after its last slash.
std::size_t EndOfExistingFolder(const std::string& path) {
  for (std::size_t slash = path.rfind('/'); slash != path.npos && slash > 0;
       slash = path.rfind('/', slash - 1)) {
    if (Exists(path.substr(0, slash))) return slash + 1;
  }
  return 0;
}

}  // namespace

std::vector<std::string> ListNativeDirectory(const std::string& folder) {
  return ReadNames(folder).value_or(std::vector<std::string>());
}

std::string NativePath(std::string_view path) {
  if (path.find('\0') != path.npos) return {};
  std::string written = AnsiToUtf8(path);
  std::ranges::replace(written, '\\', '/');
  if (written.size() >= PATH_MAX || Exists(written)) return written;

  // The first name after the folder that exists is missing as written; those after it may exist.
  std::size_t start = EndOfExistingFolder(written);
  std::string resolved = written.substr(0, start);
  for (bool missing = true;; missing = false) {
    const std::size_t end = written.find('/', start);
    const std::string name = written.substr(start, end - start);
    const bool as_written = name.empty() || (!missing && Exists(resolved + name));
    resolved += as_written ? name : LookUp(resolved, name);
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
