/*
 * Holds a tree of keys as a flat map from full path to values. Readers share the lock and writers
 * take it alone. Names are folded on the way in, so lookups ignore ASCII case.
 */
#include "platform/com/registry.h"

#include <map>
#include <mutex>
#include <shared_mutex>

#include "platform/system/ascii.h"

namespace orvane {
namespace {

using Values = std::map<std::string, std::string>;

std::shared_mutex mutex;
std::map<std::string, Values> keys;  // Paths and value names are folded to lower case.

std::string Fold(std::string_view name) { return ToAsciiLower(std::string(name)); }

}  // namespace

void RegSetValue(std::string_view key, std::string_view value, std::string_view name) {
  const std::string path = Fold(key);
  const std::scoped_lock lock(mutex);
  // Setting a\b\c also creates a and a\b, so that the parents can be read as keys.
  for (std::size_t end = path.find('\\'); end != path.npos; end = path.find('\\', end + 1)) {
    keys.try_emplace(path.substr(0, end));
  }
  keys[path][Fold(name)] = value;
}

std::optional<std::string> RegGetValue(std::string_view key, std::string_view name) {
  const std::shared_lock lock(mutex);
  const auto found = keys.find(Fold(key));
  if (found == keys.end()) return std::nullopt;
  const auto value = found->second.find(Fold(name));
  if (value != found->second.end()) return value->second;
  // A key that exists answers for its own value even if none was set.
  return name.empty() ? std::optional<std::string>("") : std::nullopt;
}

void RegDeleteTree(std::string_view key) {
  // The separator keeps a\bc when a\b is deleted.
  const std::string path = Fold(key), below = path + '\\';
  const std::scoped_lock lock(mutex);
  std::erase_if(keys, [&](const auto& entry) {
    return entry.first == path || entry.first.starts_with(below);
  });
}

}  // namespace orvane
