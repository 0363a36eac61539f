#include "typelib/registration.h"

#include "platform/com/registry.h"
#include "typelib/coord_system_code.h"
#include "typelib/entry_points.h"
#include "typelib/enumerations.h"

namespace orvane {
namespace {

constexpr std::string_view kLibraryName = "Orvane";

constexpr EnumInfo kEnumerations[] = {
    kLayerTypeInfo,        kShapeTypeInfo,    kImageFormatInfo, kLabelStyleInfo,
    kSearchMethodInfo,     kPointStyleInfo,   kLineStyleInfo,   kFillStyleInfo,
    kTextAlignInfo,        kDrawingUnitsInfo, kFieldTypeInfo,   kRouteTypeInfo,
    kCompassDirectionInfo, kSpeedUnitInfo,    kMeasureUnitInfo, kCoordSystemCodeInfo,
};

std::string IndependentProgId(std::string_view class_name) {
  return std::string(kLibraryName) + '.' + std::string(class_name);
}

std::string ClassKey(const ClassInfo& info) { return "CLSID\\" + StringFromGuid(info.clsid); }

void RegisterProgIds(std::string_view name, std::string_view description, const CLSID& clsid) {
  for (const std::string& prog_id : {VersionedProgId(name), IndependentProgId(name)}) {
    RegSetValue(prog_id, description);
    RegSetValue(prog_id + "\\CLSID", StringFromGuid(clsid));
  }
  RegSetValue(IndependentProgId(name) + "\\CurVer", VersionedProgId(name));
}

void UnregisterProgIds(std::string_view name) {
  RegDeleteTree(VersionedProgId(name));
  RegDeleteTree(IndependentProgId(name));
}

void RegisterClass(const ClassInfo& info, std::string_view module_path) {
  RegisterProgIds(info.name, info.description, info.clsid);
  if (!info.alias.empty()) RegisterProgIds(info.alias, info.alias_description, info.clsid);

  const std::string key = ClassKey(info);
  RegDeleteTree(key);
  RegSetValue(key, info.description);
  RegSetValue(key + "\\ProgID", VersionedProgId(info.name));
  RegSetValue(key + "\\VersionIndependentProgID", IndependentProgId(info.name));
  RegSetValue(key + "\\Programmable", "");
  RegSetValue(key + "\\InprocServer32", module_path);
  RegSetValue(key + "\\InprocServer32", info.threading_model, "ThreadingModel");
  RegSetValue(key + "\\TypeLib", StringFromGuid(LIBID_Orvane));
}

}  // namespace

TypeLibrary DescribeLibrary(std::span<const ClassInfo* const> classes) {
  return {.name = kLibraryName,
          .help = "Orvane Library",
          .libid = LIBID_Orvane,
          .major_version = 1,
          .minor_version = 0,
          .locale = 0x409,
          .classes = classes,
          .enumerations = kEnumerations};
}

std::string VersionedProgId(std::string_view class_name) {
  return IndependentProgId(class_name) + ".1";
}

void Register(const TypeLibrary& library, std::string_view module_path) {
  for (const ClassInfo* info : library.classes) RegisterClass(*info, module_path);
  RegisterTypeLib(library, module_path);
}

void Unregister(const TypeLibrary& library) {
  for (const ClassInfo* info : library.classes) {
    UnregisterProgIds(info->name);
    if (!info->alias.empty()) UnregisterProgIds(info->alias);
    RegDeleteTree(ClassKey(*info));
  }
  UnRegisterTypeLib(library);
}

}  // namespace orvane
