#pragma once

#include <cpl_error.h>
#include <cpl_vsi.h>
#include <gdal.h>
#include <ogr_api.h>

#include <memory>

#include "platform/system/scope_exit.h"
#include "server/exceptions.h"

namespace orvane {

#define ORVANE_GDAL_FUNCTIONS(F) \
  F(CPLGetErrorHandlerUserData)  \
  F(CPLPopErrorHandler)          \
  F(CPLPushErrorHandlerEx)       \
  F(GDALClose)                   \
  F(GDALDatasetGetLayer)         \
  F(GDALOpenEx)                  \
  F(OGR_FD_GetFieldCount)        \
  F(OGR_FD_GetFieldDefn)         \
  F(OGR_F_Destroy)               \
  F(OGR_F_GetFID)                \
  F(OGR_F_GetFieldIndex)         \
  F(OGR_F_GetFieldAsDouble)      \
  F(OGR_F_GetFieldAsInteger)     \
  F(OGR_F_GetFieldAsString)      \
  F(OGR_F_GetGeometryRef)        \
  F(OGR_Fld_GetNameRef)          \
  F(OGR_Fld_GetPrecision)        \
  F(OGR_Fld_GetType)             \
  F(OGR_Fld_GetWidth)            \
  F(OGR_G_GetEnvelope)           \
  F(OGR_G_GetGeometryCount)      \
  F(OGR_G_GetGeometryRef)        \
  F(OGR_G_GetGeometryType)       \
  F(OGR_G_GetPointCount)         \
  F(OGR_G_GetPoints)             \
  F(OGR_L_GetExtent)             \
  F(OGR_L_GetFeature)            \
  F(OGR_L_GetFeatureCount)       \
  F(OGR_L_GetGeomType)           \
  F(OGR_L_GetLayerDefn)          \
  F(OGR_L_GetNextFeature)        \
  F(VSIFCloseL)                  \
  F(VSIFileFromMemBuffer)        \
  F(VSIUnlink)

/// The functions of GDAL that reading a MapInfo table takes.
struct GdalLibrary {
#define ORVANE_GDAL_POINTER(name) decltype(&::name) name = nullptr;
  ORVANE_GDAL_FUNCTIONS(ORVANE_GDAL_POINTER)
#undef ORVANE_GDAL_POINTER
};

/// GDAL is slow to load and large, so the first call loads it and registers its MapInfo driver.
/// Throws when it is not installed.
const GdalLibrary& Gdal();

/// The error handler behind `CallGdal`.
void NoteGdalError(CPLErr severity, CPLErrorNum, const char*);

/// Gives the result of calls on GDAL, or throws once they have returned if GDAL reported a failure
/// meanwhile. Warnings pass, and nothing is printed. GDAL keeps such handlers thread by thread, so
/// other threads, and other users of GDAL in the process, are not affected.
template <class Calls>
auto CallGdal(Calls&& calls) {
  bool failed = false;
  Gdal().CPLPushErrorHandlerEx(NoteGdalError, &failed);
  const ScopeExit pop(Gdal().CPLPopErrorHandler);
  auto result = calls();
  Require(!failed);
  return result;
}

/// Destroys an object of GDAL's. That cannot fail, and prints nothing.
template <auto kDestroy>
struct GdalDeleter {
  void operator()(void* object) const {
    Gdal().CPLPushErrorHandlerEx(NoteGdalError, nullptr);
    (Gdal().*kDestroy)(object);
    Gdal().CPLPopErrorHandler();
  }
};

using GdalDataset = std::unique_ptr<void, GdalDeleter<&GdalLibrary::GDALClose>>;
using GdalFeature = std::unique_ptr<void, GdalDeleter<&GdalLibrary::OGR_F_Destroy>>;

}  // namespace orvane
