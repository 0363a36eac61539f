/*
 * Sets up a folder as a web site would have it: the library and its plug-ins, registered, and data
 * files with a network and an index built from them. The steps depend on each other, so their
 * order in the constructor matters. The one instance lives until the process ends, and tests ask
 * it whether the library could be unloaded.
 */
#include "tests/robustness/web_site.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/robustness/page.h"
#include "tests/support/gdal/mapinfo_tables.h"
#include "tests/support/shapefiles.h"
#include "typelib/entry_points.h"

namespace orvane::test {

const WebSite& WebSite::Get() {
  static const WebSite site;
  return site;
}

WebSite::WebSite() {
  std::filesystem::copy(BuildPath("lib/liborvane.so"), folder_.path());
  std::filesystem::copy(BuildPath("tests/plugin/efbox.dll"), folder_.path());
  std::filesystem::copy(BuildPath("tests/plugin/libboxfile.so"), folder_.path());
  library_ = Module(folder_ / "liborvane.so");
  EXPECT_EQ(library_.GetProcAddress<decltype(DllRegisterServer)>("DllRegisterServer")(), S_OK);
  WriteData();
  // This page is given the folder directly, because Get can't be called while its static object is
  // still being made. The page is gone at the end of the statement, before the folder is settled.
  Page(DataFolder(), "").Run("BuildNetworkAndIndex");
  // As a site's data lie, written long before they are served, each file as much before the others.
  SettleFolder(folder_.path());
}

void WebSite::WriteData() const {
  const std::vector<Column> columns{{"NAME"}, {"RANK", 'N', 4}};
  // The third town has a record but no shape.
  WriteShapefile(folder_ / "towns.shp", mcPointShape, columns,
                 {{{{{1, 1}}}, {"Ash", "1"}}, {{{{8, 7}}}, {"Elm", "2"}}, {{}, {"Oak", "3"}}});
  // The four roads meet at their end points and form a ring, so a route can go round either way.
  WriteShapefile(folder_ / "roads.shp", mcLineShape, columns,
                 {{{{{1, 1}, {5, 1.5}, {9, 1}}}, {"Low", "1"}},
                  {{{{9, 1}, {9, 9}}}, {"East", "2"}},
                  {{{{1, 1}, {1, 9}}}, {"West", "1"}},
                  {{{{1, 9}, {9, 9}}}, {"High", "3"}}});
  // The first area has a hole and shares the edge at x = 6 with the second.
  ConvertToTable(WriteShapefile(
      folder_ / "areas.shp", mcPolygonShape, columns,
      {{{{{0, 0}, {0, 10}, {6, 10}, {6, 0}, {0, 0}}, {{2, 2}, {3, 2}, {3, 3}, {2, 2}}},
        {"Ash", "1"}},
       {{{{6, 0}, {6, 10}, {10, 5}, {6, 0}}}, {"Elm", "2"}}}));
  for (const char* name : {"towns.prj", "roads.prj", "areas.prj", "areas.tpj"}) {
    std::filesystem::copy(SourcePath("examples/data/cities.prj"), folder_ / name);
  }
  std::filesystem::copy(SourcePath("examples/data/tree.bmp"), folder_.path());
  WriteFile(folder_ / "field.box", "0 4 4 0 255");
  WriteFile(folder_ / "speeds.ini", "[RoadClasses]\n1=30\n2=90\n");
}

const TypeLibrary& WebSite::type_library() const { return *LoadRegTypeLib(LIBID_Orvane); }

HRESULT WebSite::CanUnloadNow() const {
  return library_.GetProcAddress<decltype(DllCanUnloadNow)>("DllCanUnloadNow")();
}

std::size_t CountOpenFiles() {
  // The count includes the descriptor that lists the folder. It is there each time, so counts can
  // be compared with each other.
  return std::ranges::distance(std::filesystem::directory_iterator("/proc/self/fd"));
}

}  // namespace orvane::test
