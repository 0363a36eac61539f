#include "data/plugins/format_plugin_registry.h"

#include "platform/system/ascii.h"
#include "platform/system/code_page.h"
#include "platform/system/path.h"
#include "server/paths.h"

namespace orvane {
namespace {

constexpr std::string_view kPrefix = "ef";

}  // namespace

const CFormatPluginRegistry& CFormatPluginRegistry::Load() {
  static const CFormatPluginRegistry registry(GetModuleDirectory());
  return registry;
}

CFormatPluginRegistry::CFormatPluginRegistry(const std::string& folder) {
  for (const std::string& name : ListDirectory(folder)) {
    if (!StartsWithIgnoringCase(name, kPrefix) ||
        !EqualsIgnoringCase(GetFileExtension(name), ".dll")) {
      continue;
    }
    Module module = Module::WithDependenciesBeside(MakePath(folder, name));
    if (auto* open = module.GetProcAddress<decltype(OpenFormat)>("OpenFormat")) {
      plugins_.push_back({GetFileTitle(name), std::move(module), open});
    }
  }
}

RasterHandle CFormatPluginRegistry::Open(std::string_view path) const {
  const std::string wanted = std::string(kPrefix) + GetFileExtension(path).erase(0, 1);
  for (const CFormatPlugin& plugin : plugins_) {
    if (!AnsiEqualsIgnoringCase(plugin.title, wanted)) continue;
    IRasterObject* raster = nullptr;
    return RasterHandle(plugin.open(NativePath(path).c_str(), &raster) ? raster : nullptr);
  }
  return nullptr;
}

}  // namespace orvane
