#include "platform/com/type_library.h"

#include <charconv>
#include <map>
#include <mutex>

#include "platform/com/registry.h"

namespace orvane {
namespace {

std::mutex mutex;
std::map<std::string, const TypeLibrary*> libraries;  // By registry key.

std::string KeyOf(const GUID& libid) { return "TypeLib\\" + StringFromGuid(libid); }

std::string Hexadecimal(DWORD value) {
  char digits[8];
  return {digits, std::to_chars(digits, std::end(digits), value, 16).ptr};
}

}  // namespace

std::vector<EnumValue> EnumInfo::Values() const {
  std::vector<EnumValue> values;
  std::string_view rest = definition;
  for (std::size_t sign; (sign = rest.find('=')) != rest.npos;) {
    EnumValue& entry = values.emplace_back(EnumValue{TrimSpace(rest.substr(0, sign))});
    rest = TrimSpace(rest.substr(sign + 1));
    rest = {std::from_chars(rest.begin(), rest.end(), entry.value).ptr, rest.end()};
    if (rest.starts_with(',')) rest.remove_prefix(1);
  }
  return values;
}

void RegisterTypeLib(const TypeLibrary& library, std::string_view module_path) {
  const std::string version = KeyOf(library.libid) + '\\' + Hexadecimal(library.major_version) +
                              '.' + Hexadecimal(library.minor_version);
  RegSetValue(version, library.help);
  RegSetValue(version + '\\' + Hexadecimal(library.locale) + "\\win64", module_path);
  const std::scoped_lock lock(mutex);
  libraries[KeyOf(library.libid)] = &library;
}

void UnRegisterTypeLib(const TypeLibrary& library) {
  RegDeleteTree(KeyOf(library.libid));
  const std::scoped_lock lock(mutex);
  libraries.erase(KeyOf(library.libid));
}

const TypeLibrary* LoadRegTypeLib(const GUID& libid) {
  const std::scoped_lock lock(mutex);
  const auto found = libraries.find(KeyOf(libid));
  return found == libraries.end() ? nullptr : found->second;
}

}  // namespace orvane
