#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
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

/// The format plug-ins that lie in a folder, any thread's to use. The folder is read at the first
/// request. A look that descriptors running out cut short is made again at the next request, which
/// adds the plug-ins that it missed; a plug-in found is kept, since its rasters run its code. Once
/// a look is whole, the registry is only read.
class CFormatPluginRegistry {
 public:
  /// Those beside this library.
  static CFormatPluginRegistry& Load();

  explicit CFormatPluginRegistry(std::string folder) : folder_(std::move(folder)) {}

  /// Opens a file with the plug-in for its extension. Null when there is none, or it refuses.
  RasterHandle Open(std::string_view path);

 private:
  using OpenFunction = decltype(&OpenFormat);

  struct CFormatPlugin {
    std::string title;
    Module module;
    OpenFunction open;
  };

  OpenFunction Find(std::string_view title);
  OpenFunction FindLoaded(std::string_view title) const;
  void LookAgain();

  const std::string folder_;
  std::mutex looking_;
  std::atomic<bool> whole_ = false;
  std::deque<CFormatPlugin> plugins_;  // Only added to, under `looking_`, while not whole.
};

}  // namespace orvane
