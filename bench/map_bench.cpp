// Whole requests through liborvane.so, from a new map to the bytes of its image.

#include <malloc.h>
#include <shapefil.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "bench/ratio.h"
#include "geometry/drect.h"
#include "platform/system/c_handle.h"
#include "tests/support/files.h"
#include "tests/support/objects.h"
#include "typelib/entry_points.h"
#include "typelib/map.h"
#include "typelib/tools.h"

namespace orvane::bench {
namespace {

using test::Get;
using test::Text;

const std::string kLand = DataPath("10m/ne_10m_land.shp");
const std::string kStates = DataPath("10m/ne_10m_admin_1_states_provinces_lines.shp");
const std::string kRivers = DataPath("10m/ne_10m_rivers_lake_centerlines.shp");
const std::string kPlaces = DataPath("10m/ne_10m_populated_places_simple.shp");
const std::string kStreams = DataPath("efas/ExtendedDomain/lines.shp");

// One drawing request as a value. It can be called, so MeasureRatio takes it as subject or
// baseline alike. Each call starts from a new map and changes nothing in the request, which lets
// several threads share one.
struct Request {
  std::vector<std::string> layers;  ///< The bottom one first.
  ImageFormat format = mcJPEG;
  bool label_top_layer = false;
  std::optional<DRect> window;  ///< The whole of the layers when there is none.

  void operator()() const {
    ComPtr<ICMap> map;
    CreateMapObject(&CLSID_Map, map.ReceiveVoid());
    map->put_Width(1024);
    map->put_Height(768);
    map->put_ImageFormat(format);
    for (const std::string& path : layers) {
      // A layer that can't be added ends the run, with its path as the message. Otherwise the time
      // would be that of an emptier map.
      if (!Get(map, &ICMap::AddLayer, Variant(Utf8ToWide(path)))) throw std::runtime_error(path);
    }
    if (label_top_layer) {
      // The last path added is the top layer, and the top layer has index 0. With kPlaces at the
      // end of the list, the labels are those of the places.
      const auto top = Get(map, &ICMap::get_Layer, Variant(0));
      top->put_LabelField(Text("name"));
      top->put_ShowLabels(VARIANT_TRUE);
    }
    if (window) {
      const auto extent = Get(map, &ICMap::get_Extent);
      extent->put_Left(window->left), extent->put_Right(window->right);
      extent->put_Bottom(window->bottom), extent->put_Top(window->top);
      // The edges are changed on the rectangle that get_Extent handed out, and the map is then
      // given it as its new extent.
      map->putref_Extent(extent.get());
    }
    // The bytes of the image are dropped, as only the time to make them counts.
    Get(map, &ICMap::get_Image);
  }
};

// Reads every shape and draws nothing. SHPReadObject allocates each shape, so it is destroyed at
// once and memory stays flat.
void ReadWithShapelib(const std::string& path) {
  const CHandle<SHPInfo, SHPClose> file(SHPOpen(path.c_str(), "rb"));
  for (int i = 0; i < file->nRecords; ++i) SHPDestroyObject(SHPReadObject(file.get(), i));
}

// The baseline for the world maps and the small windows. It leaves out kPlaces even where the
// request draws that layer, and it reads the three files whole even where the request has a
// window.
void ReadWorld() {
  for (const std::string& path : {kLand, kStates, kRivers}) ReadWithShapelib(path);
}

/// Links a shapefile into `folder` and builds its index there, so that the other cases have none.
std::string Indexed(const std::filesystem::path& original, const test::TempFolder& folder) {
  for (const char* extension : {".shp", ".shx", ".dbf", ".prj"}) {
    const auto file = std::filesystem::path(original).replace_extension(extension);
    // The links keep the original base name, so the four files still belong together in the new
    // folder, and no data is copied.
    std::filesystem::create_symlink(file, folder / file.filename().native());
  }
  const std::string path = folder / original.filename().native();
  ComPtr<ITools> tools;
  CreateMapObject(&CLSID_Tools, tools.ReceiveVoid());
  if (!Get(tools, &ITools::BuildIndex, Text(path), 8)) throw std::runtime_error(path);
  return path;
}

// Reads word by word up to the key, then takes the number after it, which the kernel gives in kB:
// 204800 becomes 200. A key that isn't there leaves the stream failed and the result 0.
double MegabytesInStatus(std::string_view key) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != key;) {
  }
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

/// How far the process's memory rises above what it needs when idle.
double PeakMegabytes(const Request& request) {
  // Hands free heap pages back to the system. Pages kept from earlier benchmarks would count as
  // idle memory and hide part of the rise.
  malloc_trim(0);
  // The temporary stream is closed at the end of this statement, so the reset has taken place
  // before the request starts.
  std::ofstream("/proc/self/clear_refs") << 5;  // Forgets the earlier peak.
  const double idle = MegabytesInStatus("VmRSS:");
  request();
  return MegabytesInStatus("VmHWM:") - idle;
}

void ManyLines(benchmark::State& state) {
  const Request request{{kStreams}};
  // Taken before the timing, whose many runs could leave memory behind and so raise the idle
  // figure.
  state.counters["peak_mb"] = PeakMegabytes(request);
  MeasureRatio(state, 0.25, request, [] { ReadWithShapelib(kStreams); });
}

void WorldJpeg(benchmark::State& state) {
  MeasureRatio(state, 0.5, Request{{kLand, kStates, kRivers}}, ReadWorld);
}

void WorldPng(benchmark::State& state) {
  MeasureRatio(state, 0.9, Request{{kLand, kStates, kRivers}, mcPNG}, ReadWorld);
}

void WorldWithPlaceNames(benchmark::State& state) {
  MeasureRatio(state, 1.2, Request{{kLand, kStates, kRivers, kPlaces}, mcJPEG, true}, ReadWorld);
}

void IndexedAlps(benchmark::State& state) {
  // Has to outlive the timing, since the request reads its files through this folder.
  const test::TempFolder folder;
  Request request{.label_top_layer = true, .window = DRect{7, 47.5, 9, 46}};
  for (const std::string& path : {kLand, kStates, kRivers, kPlaces}) {
    // The indexes are built here, before MeasureRatio, so their cost is in neither time.
    request.layers.push_back(Indexed(path, folder));
  }
  MeasureRatio(state, 0.15, request, ReadWorld);
}

/// A web server's usual request: a small window, drawn again and again from files without an index.
void SmallWindow(benchmark::State& state) {
  const Request request{
      {kLand, kStates, kRivers, kPlaces}, mcJPEG, true, DRect{-74, -30, -66, -36}};
  MeasureRatio(state, 0.15, request, ReadWorld);
}

void RiverNamesAgainstRivers(benchmark::State& state) {
  // Both sides are requests that differ only in the labels. A target of 2 lets the names cost as
  // much as all the rest of the map.
  MeasureRatio(state, 2, Request{{kRivers}, mcJPEG, true}, Request{{kRivers}});
}

void EightThreadsAgainstOne(benchmark::State& state) {
  constexpr int kThreads = 8, kMapsPerThread = 4;
  const Request request{{kLand, kStates, kRivers, kPlaces}, mcJPEG, true};
  const auto draw = [&](int maps) {
    while (maps-- > 0) request();
  };
  // The threads are joined when the vector goes out of scope, so the time runs until the last map
  // is done, and `request` outlives every thread that uses it.
  const auto side_by_side = [&] {
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i) threads.emplace_back(draw, kMapsPerThread);
  };
  // Both sides draw 8 * 4 = 32 maps. A perfect split over eight threads would give 0.125, and the
  // target of 0.2 asks for a fivefold gain.
  MeasureRatio(state, 0.2, side_by_side, [&] { draw(kThreads * kMapsPerThread); });
}

BENCHMARK(ManyLines)->Apply(AsRatio);
BENCHMARK(WorldJpeg)->Apply(AsRatio);
BENCHMARK(WorldPng)->Apply(AsRatio);
BENCHMARK(WorldWithPlaceNames)->Apply(AsRatio);
BENCHMARK(IndexedAlps)->Apply(AsRatio);
BENCHMARK(SmallWindow)->Apply(AsRatio);
BENCHMARK(RiverNamesAgainstRivers)->Apply(AsRatio);
BENCHMARK(EightThreadsAgainstOne)->Apply(AsRatio);

}  // namespace
}  // namespace orvane::bench
