#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/module.h"
#include "typelib/format_plugin.h"

namespace orvane {

struct CloseRaster {
  void operator()(IRasterObject* raster) const { raster->Close(); }
};
using RasterHandle = std::unique_ptr<IRasterObject, CloseRaster>;

/// The format plug-ins that lie in a folder. Once made it is only read, by any thread.
class CFormatPluginRegistry {
 public:
  /// Those beside this library, found at the first call.
  static const CFormatPluginRegistry& Load();

  explicit CFormatPluginRegistry(const std::string& folder);

  /// Opens a file with the plug-in for its extension. Null when there is none, or it refuses.
  RasterHandle Open(std::string_view path) const;

 private:
  struct CFormatPlugin {
    std::string title;
    Module module;
    decltype(&OpenFormat) open;
  };

  std::vector<CFormatPlugin> plugins_;
};

}  // namespace orvane
