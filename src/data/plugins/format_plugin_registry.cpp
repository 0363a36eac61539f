/*
 * Chooses a plug-in library by a file's extension and has it open the file as a raster. The
 * extension is turned into a title, which is sought in a list that the first request fills from a
 * folder. Until `whole_` is set, requests take turns under `looking_` and may scan again; from
 * then on the list no longer changes and is read without the lock.
 */
#include "data/plugins/format_plugin_registry.h"

#include "platform/system/ascii.h"
#include "platform/system/code_page.h"
#include "platform/system/path.h"
#include "platform/system/transient_error.h"
#include "server/paths.h"

namespace orvane {
namespace {

constexpr std::string_view kPrefix = "ef";

}  // namespace

CFormatPluginRegistry& CFormatPluginRegistry::Load() {
  static CFormatPluginRegistry registry(GetModuleDirectory());
  return registry;
}

RasterHandle CFormatPluginRegistry::Open(std::string_view path) {
  // For "a.tif" the extension ".tif" loses its dot and the title is "eftif", which a library named
  // "eftif.dll" answers to.
  const OpenFunction open = Find(std::string(kPrefix) + GetFileExtension(path).erase(0, 1));
  IRasterObject* raster = nullptr;
  return RasterHandle(open && open(NativePath(path).c_str(), &raster) ? raster : nullptr);
}

CFormatPluginRegistry::OpenFunction CFormatPluginRegistry::Find(std::string_view title) {
  // Acquire pairs with the release in `LookAgain`: a thread that sees true also sees every plug-in
  // added before it.
  if (whole_.load(std::memory_order_acquire)) return FindLoaded(title);
  const std::lock_guard lock(looking_);
  // Asked again because another thread may have completed the scan while this one waited for the
  // lock.
  if (!whole_.load(std::memory_order_relaxed)) LookAgain();
  return FindLoaded(title);
}

CFormatPluginRegistry::OpenFunction CFormatPluginRegistry::FindLoaded(
    std::string_view title) const {
  for (const CFormatPlugin& plugin : plugins_) {
    if (AnsiEqualsIgnoringCase(plugin.title, title)) return plugin.open;
  }
  return nullptr;
}

void CFormatPluginRegistry::LookAgain() {
  // A folder or library that cannot be opened for want of descriptors reads as none: whether
  // they were there is told afterwards.
  bool whole = true;
  for (const std::string& name : ListDirectory(folder_)) {
    // `FindLoaded` keeps a repeated scan from adding a title twice.
    if (!StartsWithIgnoringCase(name, kPrefix) ||
        !EqualsIgnoringCase(GetFileExtension(name), ".dll") || FindLoaded(GetFileTitle(name))) {
      continue;
    }
    Module module = Module::WithDependenciesBeside(MakePath(folder_, name));
    if (auto* open = module.GetProcAddress<decltype(OpenFormat)>("OpenFormat")) {
      plugins_.push_back({GetFileTitle(name), std::move(module), open});
    } else if (!CanOpenFiles()) {
      whole = false;
    }
  }
  whole_.store(whole && CanOpenFiles(), std::memory_order_release);
}

}  // namespace orvane
