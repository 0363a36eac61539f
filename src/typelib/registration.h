#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/com/type_library.h"

namespace orvane {

/// The type library, with these classes and all enumerations.
TypeLibrary DescribeLibrary(std::span<const ClassInfo* const> classes);

/// "Orvane.Map.1" for "Map".
std::string VersionedProgId(std::string_view class_name);

void Register(const TypeLibrary& library, std::string_view module_path);
void Unregister(const TypeLibrary& library);

}  // namespace orvane
