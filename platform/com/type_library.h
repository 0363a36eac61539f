#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/com/type_info.h"

namespace orvane {

inline constexpr WORD TYPEFLAG_FCANCREATE = 0x2;
inline constexpr WORD TYPEFLAG_FHIDDEN = 0x10;

/// A class, as its type library and the registry describe it.
struct ClassInfo {
  std::string_view name;
  std::string_view description;
  CLSID clsid;
  ITypeInfo* dual;  ///< Its one interface, hidden when the class is.
  WORD flags = TYPEFLAG_FCANCREATE;
  std::string_view threading_model = "Both";
  std::string_view alias;  ///< A second name under which it is registered.
  std::string_view alias_description;
};

struct EnumValue {
  std::string_view name;
  LONG value;
};

struct EnumInfo {
  std::string_view name;
  std::string_view help;
  std::string_view definition;  ///< "first = 0, second = 1", as `ORVANE_ENUMERATION` records it.

  std::vector<EnumValue> Values() const;
};

/// Defines a 32-bit enumeration, and from the same words its description `k<Name>Info`.
/// Every value is written as `name = decimal number`.
#define ORVANE_ENUMERATION(Name, help, ...) \
  enum Name : LONG { __VA_ARGS__ };         \
  inline constexpr EnumInfo k##Name##Info { #Name, help, #__VA_ARGS__ }

/// All that a module offers to scripts. It lives as long as the module is loaded.
struct TypeLibrary {
  std::string_view name;
  std::string_view help;
  GUID libid;
  WORD major_version, minor_version;
  LCID locale;
  std::span<const ClassInfo* const> classes;
  std::span<const EnumInfo> enumerations;
};

void RegisterTypeLib(const TypeLibrary& library, std::string_view module_path);
void UnRegisterTypeLib(const TypeLibrary& library);

/// The library registered under an identifier, or null.
const TypeLibrary* LoadRegTypeLib(const GUID& libid);

}  // namespace orvane
