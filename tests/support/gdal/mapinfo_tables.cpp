/*
 * Builds MapInfo tables for tests, mostly by letting GDAL translate a shapefile or interchange
 * text that is written first. `Convert` is the common path: it creates the empty table, indexes
 * its key and then appends the features. Seamless tables get metadata added to the finished .tab
 * file, while a view is plain text written without GDAL.
 */
#include "tests/support/gdal/mapinfo_tables.h"

#include <gdal_utils.h>
#include <ogrsf_frmts.h>

#include <filesystem>

#include "platform/system/c_handle.h"
#include "server/exceptions.h"
#include "tests/support/files.h"

namespace orvane::test {
namespace {

std::string WithExtension(const std::string& path, const char* extension) {
  return std::filesystem::path(path).replace_extension(extension);
}

GDALDatasetUniquePtr OpenWithGdal(const std::string& path, int flags = GDAL_OF_READONLY) {
  // The drivers must be registered before anything is opened; registering them again changes
  // nothing.
  RegisterOGRShape();
  RegisterOGRTAB();
  return Require(GDALDatasetUniquePtr(GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR | flags)));
}

/// Into a new table at `path`, or else into the open one.
GDALDatasetH Translate(const std::string& source, const char* path, GDALDatasetH table,
                       const std::string& options) {
  // Splits at spaces but keeps quoted text together, so "MapInfo File" stays one argument.
  CPLStringList arguments(CSLTokenizeString(options.c_str()));
  const CHandle<GDALVectorTranslateOptions, GDALVectorTranslateOptionsFree> parsed(
      GDALVectorTranslateOptionsNew(arguments.List(), nullptr));
  const GDALDatasetUniquePtr input = OpenWithGdal(source);
  GDALDatasetH handle = input.get();
  // A new table belongs to the caller, who must close it; when `table` is given, the same handle
  // comes back and is owned already.
  return Require(GDALVectorTranslate(path, table, 1, &handle, parsed.get(), nullptr));
}

/// The table is made empty first, since GDAL takes an index only before the first feature.
std::string Convert(const std::string& source, const std::string& options) {
  const std::string path = WithExtension(source, ".tab");
  // `-limit 0` copies the fields but no features, and the unique pointer takes over the new table.
  const GDALDatasetUniquePtr table(GDALDataset::FromHandle(
      Translate(source, path.c_str(), nullptr,
                "-f \"MapInfo File\" -lco BOUNDS=-1000,-1000,1000,1000 -limit 0 " + options)));
  OGRLayer& layer = *table->GetLayer(0);
  if (layer.FindFieldIndex("key", TRUE) >= 0) {
    table->ExecuteSQL(CPLSPrintf("CREATE INDEX ON %s USING key", layer.GetName()), nullptr,
                      nullptr);
  }
  // Goes to the layer just made, and fills its index along with the rows. The table is closed on
  // return, so callers find complete files at `path`.
  Translate(source, nullptr, table.get(), "-append");
  return path;
}

}  // namespace

std::string ConvertToTable(const std::string& shapefile) {
  return Convert(shapefile, "-unsetFieldWidth -mapFieldType Integer64=Integer");
}

std::string WriteMapInfoTable(const std::string& path, const std::vector<std::string>& columns,
                              const std::string& objects, const std::string& values) {
  std::string text = "Version 650\nCharset \"Neutral\"\nDelimiter \",\"\n";
  text += "Columns " + std::to_string(columns.size()) + '\n';
  for (const std::string& column : columns) text += column + '\n';
  // The "Data" line ends the header. Objects in the .mif and lines in the .mid belong together by
  // their order alone, so both need the same number.
  WriteFile(WithExtension(path, ".mif"), text + "Data\n" + objects);
  WriteFile(WithExtension(path, ".mid"), values);
  return Convert(WithExtension(path, ".mif"), "");
}

std::string WriteSeamlessTable(const std::string& path, const std::vector<std::string>& names) {
  std::string boxes, values;
  for (const std::string& name : names) {
    // Each row is a box with one value, the table's name: for "a" and "b" the .mid holds "a\nb\n".
    boxes += "Rect -200 -100 200 100\n";
    values += name + '\n';
  }
  WriteMapInfoTable(path, {"Table Char(200)"}, boxes, values);
  // Reads back what was just converted, so `path` must itself end in ".tab", the extension that
  // `Convert` writes to.
  WriteFile(path, ReadFile(path) + "begin_metadata\n\"\\IsSeamless\" = \"TRUE\"\nend_metadata\n");
  return path;
}

std::string WriteViewTable(const std::string& path, const std::string& features,
                           const std::string& related) {
  std::string text = "!Table\n!Version 100\n";
  for (const std::string& title : {features, related})
    text += "Open Table \"" + title + "\" Hide\n";
  text += "Create View joined As\nSelect *\nFrom " + related + ", " + features + '\n';
  WriteFile(path, text + "Where " + related + ".key=" + features + ".key\n");
  return path;
}

void DeleteRow(const std::string& table, int index) {
  // Rows count from 0 but GDAL's MapInfo features from 1, so index 0 deletes feature 1. The
  // dataset closes at the end of this statement, which writes the change out.
  Require(OpenWithGdal(table, GDAL_OF_UPDATE)->GetLayer(0)->DeleteFeature(index + 1) ==
          OGRERR_NONE);
}

}  // namespace orvane::test
