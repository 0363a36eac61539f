/*
 * Loads GDAL on first use, looks up the listed functions, registers the MapInfo driver and keeps
 * the table of pointers for the life of the process. It also holds the handler that turns reported
 * failures into a flag for the caller.
 */
#include "data/mapinfo/gdal_library.h"

#include "platform/system/module.h"

namespace orvane {
namespace {

GdalLibrary LoadGdal() {
  Module module(ORVANE_GDAL_LIBRARY);
  module.KeepLoaded();  // Each thread that has used GDAL calls it once more as it ends.
  GdalLibrary gdal;
#define ORVANE_GDAL_FIND(name) gdal.name = Require(module.GetProcAddress<decltype(name)>(#name));
  ORVANE_GDAL_FUNCTIONS(ORVANE_GDAL_FIND)
#undef ORVANE_GDAL_FIND

  gdal.CPLPushErrorHandlerEx([](CPLErr, CPLErrorNum, const char*) {}, nullptr);
  // Takes the silent handler off again even if the registration below throws.
  const ScopeExit pop(gdal.CPLPopErrorHandler);
  Require(module.GetProcAddress<void()>("RegisterOGRTAB"))();
  return gdal;
}

}  // namespace

const GdalLibrary& Gdal() {
  // Threads that come at once wait for one load. If it throws, the next call tries again.
  static const GdalLibrary kGdal = LoadGdal();
  return kGdal;
}

void NoteGdalError(CPLErr severity, CPLErrorNum, const char*) {
  auto* failed = static_cast<bool*>(Gdal().CPLGetErrorHandlerUserData());
  // The flag is null while an object is being destroyed, and then failures are dropped.
  if (failed && severity >= CE_Failure) *failed = true;
}

}  // namespace orvane
