#pragma once

#include <cpl_conv.h>
#include <ogr_spatialref.h>

#include <optional>
#include <string>

#include "platform/system/c_handle.h"

namespace orvane::test {

/// The text that GDAL writes for a system, as into a ".prj" file: in OGC's dialect, or in ESRI's.
/// None where it cannot write that system in that dialect.
inline std::optional<std::string> GdalText(const OGRSpatialReference& srs, bool esri) {
  const char* const esri_options[] = {"FORMAT=WKT1_ESRI", nullptr};
  char* text = nullptr;
  const OGRErr error = srs.exportToWkt(&text, esri ? esri_options : nullptr);
  const CHandle<char, CPLFree> owned(text);
  if (error != OGRERR_NONE || !text) return std::nullopt;
  return std::string(text);
}

/// Of a system that GDAL reads from "EPSG:2062", a PROJ string or a text.
inline std::optional<std::string> GdalText(const std::string& definition, bool esri) {
  OGRSpatialReference srs;
  if (srs.SetFromUserInput(definition.c_str()) != OGRERR_NONE) return std::nullopt;
  return GdalText(srs, esri);
}

}  // namespace orvane::test
