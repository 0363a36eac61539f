#include "platform/system/module.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>

#include "platform/system/code_page.h"
#include "platform/system/path.h"

namespace orvane {

Module::Module(std::string_view path) {
  const std::string native = NativePath(path);
  if (!native.empty()) handle_.reset(dlopen(native.c_str(), RTLD_NOW | RTLD_LOCAL));
}

void Module::Unload::operator()(void* handle) const {
  if (!keep) dlclose(handle);
}

void* Module::FindSymbol(const char* name) const {
  return handle_ ? dlsym(handle_.get(), name) : nullptr;
}

std::string GetModuleFileName(const void* address) {
  Dl_info info;
  void* entry = nullptr;
  if (!dladdr1(address, &info, &entry, RTLD_DL_LINKMAP)) return {};
  const char* name = static_cast<const link_map*>(entry)->l_name;  // Empty for the program.
  std::error_code error;
  return Utf8ToAnsi(std::filesystem::canonical(*name ? name : "/proc/self/exe", error).native());
}

}  // namespace orvane
