// Every code of the tables as GIS software writes it: GDAL's OGC and ESRI texts, read back by
// text and by file, and transformed from WGS 84 against PROJ's own definition of the code.

#include <cpl_conv.h>
#include <gtest/gtest.h>
#include <ogr_spatialref.h>
#include <proj.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <vector>

#include "coordsys/coord_transform.h"
#include "coordsys/epsg_rows.h"
#include "coordsys/epsg_tables.h"
#include "coordsys/proj4_transformer.h"
#include "platform/system/c_handle.h"
#include "tests/coordsys/systems.h"
#include "tests/support/files.h"

namespace orvane::test {
namespace {

using Pj = CHandle<PJ, proj_destroy>;

constexpr LONG kWgs84 = 4326;
constexpr LONG kObliqueStereographic = 9809, kKrovak = 9819;

/// A code of the tables, and what its row says of it.
struct Code {
  LONG code;
  bool by_esri;  ///< A code of ESRI's, not of EPSG's.
  bool geographic;
  LONG method = 0;  ///< EPSG's, for a projected row.
  LONG base = 0;    ///< The geographic system of a projected row.
};

std::vector<Code> AllCodes() {
  std::vector<Code> codes;
  for (const GeogCSRow& row : kGeogCSRows) codes.push_back({row.code, false, true});
  for (const ProjCSRow& row : kProjCSRows) {
    codes.push_back({row.code, false, false, row.method, row.base});
  }
  for (const WktRow& row : kWktRows) {
    const bool krovak = row.text.find("\"Krovak\"") != std::string_view::npos;
    codes.push_back({row.code, true, row.text.starts_with("GEOGCS"), krovak ? kKrovak : 0});
  }
  // So that each worker meets few bases.
  std::ranges::stable_sort(
      codes, {}, [](const Code& code) { return code.geographic ? code.code : code.base; });
  return codes;
}

enum class Dialect { kOgc, kEsri };

/// The text that GDAL writes for the code, as into a ".prj" file.
std::optional<std::string> GdalText(const Code& code, Dialect dialect) {
  OGRSpatialReference srs;
  const std::string name = (code.by_esri ? "ESRI:" : "EPSG:") + std::to_string(code.code);
  if (srs.SetFromUserInput(name.c_str()) != OGRERR_NONE) return std::nullopt;
  const char* const esri[] = {"FORMAT=WKT1_ESRI", nullptr};
  char* text = nullptr;
  const OGRErr error = srs.exportToWkt(&text, dialect == Dialect::kEsri ? esri : nullptr);
  const CHandle<char, CPLFree> owned(text);
  if (error != OGRERR_NONE || !text) return std::nullopt;
  return std::string(text);
}

/// Where PROJ, without grids or the network, takes a point of WGS 84 in the code's system.
class ProjReference {
 public:
  explicit ProjReference(const std::string& database_folder) {
    const char* const folder = database_folder.c_str();
    proj_log_func(context(), nullptr, [](void*, int, const char*) {});
    proj_context_set_search_paths(context(), 1, &folder);
    proj_context_set_enable_network(context(), false);
    wgs84_.reset(Crs(false, kWgs84).release());
  }

  struct Sample {
    DPoint degrees;  ///< Of WGS 84.
    DPoint expected;
    double metres_per_unit;  ///< In each coordinate, at the point.
    DPoint base;             ///< In degrees of the geographic system under the code.
  };

  std::optional<Sample> Take(const Code& code) {
    const Pj crs = Crs(code.by_esri, code.code);
    if (!crs) return std::nullopt;
    const std::optional<DPoint> degrees = SamplePoint(crs.get());
    if (!degrees) return std::nullopt;
    PJ_COORD point = proj_coord(degrees->x, degrees->y, 0, 0);
    // PROJ takes a long time to choose among datum shifts, so each base is asked once.
    const Pj base(proj_crs_get_geodetic_crs(context(), crs.get()));
    const PJ* datum_step = DatumStep(base.get());
    if (!datum_step) return std::nullopt;
    point = proj_trans(const_cast<PJ*>(datum_step), PJ_FWD, point);
    const double base_unit = proj_todeg(UnitOfFirstAxis(base.get()));
    const DPoint on_base{point.xy.x * base_unit, point.xy.y * base_unit};
    if (!code.geographic) {
      const Pj projection = Normalized(
          proj_create_crs_to_crs_from_pj(context(), base.get(), crs.get(), nullptr, nullptr));
      if (!projection) return std::nullopt;
      point = proj_trans(projection.get(), PJ_FWD, point);
    }
    if (!std::isfinite(point.xy.x) || !std::isfinite(point.xy.y)) return std::nullopt;
    const double unit = UnitOfFirstAxis(crs.get());
    if (!code.geographic) return Sample{*degrees, {point.xy.x, point.xy.y}, unit, on_base};
    // Ours are degrees whatever the system's unit, counted from its prime meridian as PROJ's are.
    return Sample{*degrees, on_base, 111e3, on_base};
  }

 private:
  PJ_CONTEXT* context() const { return context_.get(); }

  Pj Crs(bool by_esri, LONG code) const {
    return Pj(proj_create_from_database(context(), by_esri ? "ESRI" : "EPSG",
                                        std::to_string(code).c_str(), PJ_CATEGORY_CRS, false,
                                        nullptr));
  }

  Pj Normalized(PJ* operation) const {
    const Pj owned(operation);
    return Pj(operation ? proj_normalize_for_visualization(context(), operation) : nullptr);
  }

  /// From WGS 84 to the base, as PROJ would choose it; null when it has none.
  const PJ* DatumStep(PJ* base) {
    const char* authority = proj_get_id_auth_name(base, 0);
    const char* code = proj_get_id_code(base, 0);
    const std::string key = std::string(authority ? authority : "") + ':' + (code ? code : "");
    auto [step, added] = datum_steps_.try_emplace(key);
    if (added) {
      step->second = Normalized(
          proj_create_crs_to_crs_from_pj(context(), wgs84_.get(), base, nullptr, nullptr));
    }
    return step->second.get();
  }

  /// In the system's area but off its centre, where errors of scale and rotation would vanish.
  std::optional<DPoint> SamplePoint(PJ* crs) const {
    double west, south, east, north;
    if (!proj_get_area_of_use(context(), crs, &west, &south, &east, &north, nullptr)) {
      return std::nullopt;
    }
    if (east < west) east += 360;
    return DPoint{std::remainder(west * 0.4 + east * 0.6, 360), south * 0.3 + north * 0.7};
  }

  double UnitOfFirstAxis(PJ* crs) const {
    const Pj axes(proj_crs_get_coordinate_system(context(), crs));
    double factor = 1;
    proj_cs_get_axis_info(context(), axes.get(), 0, nullptr, nullptr, nullptr, &factor, nullptr,
                          nullptr, nullptr);
    return factor;
  }

  CHandle<PJ_CONTEXT, proj_context_destroy> context_{proj_context_create()};
  Pj wgs84_;
  std::map<std::string, Pj> datum_steps_;
};

/// From `source` into `target`; none when either cannot be transformed.
std::optional<DPoint> Through(CCoordSystemData& source, CCoordSystemData& target, DPoint point) {
  if (IsSameCoordSystem(&source, &target)) return point;
  CProj4Transformer* from = source.GetTransformer();
  CProj4Transformer* to = target.GetTransformer();
  if (!from || !to) return std::nullopt;
  const std::optional<CCoordTransform> transform = CCoordTransform::Create(*from, *to);
  if (!transform) return std::nullopt;
  return transform->Transform(point);
}

double Metres(const ProjReference::Sample& sample, DPoint point) {
  const double x_scale =
      sample.metres_per_unit == 111e3 ? std::cos(sample.degrees.y * M_PI / 180) : 1;
  const double dx = sample.metres_per_unit == 111e3
                        ? std::remainder(point.x - sample.expected.x, 360)
                        : point.x - sample.expected.x;
  const double metres =
      std::hypot(dx * x_scale, point.y - sample.expected.y) * sample.metres_per_unit;
  return std::isnan(metres) ? HUGE_VAL : metres;
}

/// What became of one text.
enum class Outcome { kAgrees, kRefused, kLimit, kWrong };

struct Result {
  LONG code;
  std::string text;  ///< "OGC" or "ESRI", and how it was read.
  Outcome outcome;
  std::string limit;  ///< For `kLimit`: which of the documented ones.
  double metres = 0;
};

/// The documented limits, with the largest disagreement that the documentation gives for each.
const std::map<std::string, double> kDocumentedLimits = {
    {"datum", 1540},
    {"oblique stereographic", 360},
    {"Krovak's axes", HUGE_VAL},
};

class CTextSweep {
 public:
  explicit CTextSweep(const std::string& database_folder) : proj_(database_folder) {}

  std::vector<Result> Run(std::span<const Code> codes, const TempFolder& folder, int worker) {
    std::vector<Result> results;
    const std::string path = folder / ("system" + std::to_string(worker) + ".prj");
    for (const Code& code : codes) Check(code, path, results);
    return results;
  }

 private:
  void Check(const Code& code, const std::string& path, std::vector<Result>& results) {
    const std::optional<ProjReference::Sample> sample = proj_.Take(code);
    if (!sample) {
      results.push_back({code.code, "PROJ", Outcome::kRefused});
      return;
    }
    // How the system from its code does, and why, when it disagrees.
    const auto from_code = MakeRef<CCoordSystemData>();
    std::optional<DPoint> by_code;
    if (from_code->SetFromCode(code.code)) by_code = Through(*wgs84_, *from_code, sample->degrees);
    for (const Dialect dialect : {Dialect::kOgc, Dialect::kEsri}) {
      const std::string name = dialect == Dialect::kOgc ? "OGC" : "ESRI";
      const std::optional<std::string> text = GdalText(code, dialect);
      if (!text) {
        results.push_back({code.code, name + " unwritten", Outcome::kRefused});
        continue;
      }
      WriteFile(path, *text);
      const auto by_text = MakeRef<CCoordSystemData>();
      const auto by_file = MakeRef<CCoordSystemData>();
      const bool read = by_text->SetFromWkt(*text);
      const bool loaded = by_file->LoadFromFile(path);
      const std::optional<DPoint> there =
          read ? Through(*wgs84_, *by_text, sample->degrees) : std::nullopt;
      const std::optional<DPoint> from_file =
          loaded ? Through(*wgs84_, *by_file, sample->degrees) : std::nullopt;
      EXPECT_EQ(there, from_file) << code.code << ' ' << name;
      results.push_back(Classify(code, *sample, there, by_code, name));
    }
  }

  Result Classify(const Code& code, const ProjReference::Sample& sample,
                  const std::optional<DPoint>& there, const std::optional<DPoint>& by_code,
                  const std::string& name) {
    Result result{code.code, name, Outcome::kRefused};
    if (!there) return result;
    result.metres = Metres(sample, *there);
    if (result.metres < 1) {
      result.outcome = Outcome::kAgrees;
      return result;
    }
    result.outcome = Outcome::kWrong;
    // A text that does what its code does shares the code's limits. One that is off by what the
    // datum is off has no other fault.
    const double datum = DatumMetres(code, sample);
    const bool as_code =
        by_code && Metres({sample.degrees, *by_code, sample.metres_per_unit, {}}, *there) < 1;
    const bool as_datum = datum >= 0.5 && result.metres <= datum * 1.1 + 1;
    if (code.method == kObliqueStereographic) {
      result.limit = "oblique stereographic";
    } else if (code.method == kKrovak && as_code) {
      result.limit = "Krovak's axes";
    } else if (as_datum) {
      result.limit = "datum";
    }
    if (!result.limit.empty()) result.outcome = Outcome::kLimit;
    return result;
  }

  /// By how much the geographic system under a code, from its code, disagrees with PROJ's.
  double DatumMetres(const Code& code, const ProjReference::Sample& sample) {
    auto base = MakeRef<CCoordSystemData>();
    if (code.by_esri) {
      const std::string_view text = FindWkt(code.code)->text;
      base->SetFromWkt(text.substr(text.find("GEOGCS")));
    } else {
      base->SetFromCode(code.geographic ? code.code : code.base);
    }
    const std::optional<DPoint> there = Through(*wgs84_, *base, sample.degrees);
    return there ? Metres({sample.degrees, sample.base, 111e3, sample.base}, *there) : HUGE_VAL;
  }

  ProjReference proj_;
  ComPtr<CCoordSystemData> wgs84_ = System(kWgs84);
};

/// PROJ's database alone, so that PROJ finds none of the grids that lie beside it.
std::string DatabaseFolder(const TempFolder& folder) {
  const char* const text = proj_context_get_database_path(nullptr);
  const std::string database = text ? text : "/usr/share/proj/proj.db";
  const std::string linked = folder / "database";
  std::filesystem::create_directory(linked);
  std::filesystem::create_symlink(database, linked + "/proj.db");
  return linked;
}

TEST(TextSweep, EveryCodeAsGdalWritesItIsExactRefusedOrADocumentedLimit) {
  const TempFolder folder;
  const std::string database = DatabaseFolder(folder);
  // GDAL would write the system that replaced a deprecated code.
  CPLSetConfigOption("OSR_USE_NON_DEPRECATED", "NO");
  const std::vector<Code> codes = AllCodes();
  const int workers = std::clamp<int>(std::thread::hardware_concurrency(), 1, 8);
  std::vector<std::future<std::vector<Result>>> futures;
  const size_t share = (codes.size() + workers - 1) / workers;
  for (int worker = 0; worker < workers; ++worker) {
    const size_t first = std::min(codes.size(), worker * share);
    const std::span<const Code> part(codes.data() + first, std::min(share, codes.size() - first));
    futures.push_back(std::async(std::launch::async, [&, part, worker] {
      CTextSweep sweep(database);
      return sweep.Run(part, folder, worker);
    }));
  }
  std::map<Outcome, int> counts;
  std::map<std::string, std::pair<int, double>> limits;
  std::map<std::string, int> refused;
  for (auto& future : futures) {
    for (const Result& result : future.get()) {
      ++counts[result.outcome];
      if (result.outcome == Outcome::kRefused) ++refused[result.text];
      if (result.outcome == Outcome::kLimit) {
        auto& [count, largest] = limits[result.limit];
        ++count;
        largest = std::max(largest, result.metres);
        EXPECT_LE(result.metres, kDocumentedLimits.at(result.limit))
            << result.code << ' ' << result.text;
      }
      EXPECT_NE(result.outcome, Outcome::kWrong)
          << result.code << ' ' << result.text << ' ' << result.metres << " m";
    }
  }
  std::printf("%zu codes: %d texts agree within 1 m, %d refused, %d documented limits, %d wrong\n",
              codes.size(), counts[Outcome::kAgrees], counts[Outcome::kRefused],
              counts[Outcome::kLimit], counts[Outcome::kWrong]);
  for (const auto& [what, count] : refused) std::printf("  refused: %s %d\n", what.c_str(), count);
  for (const auto& [limit, measured] : limits) {
    std::printf("  limit: %s, %d texts, up to %.1f m\n", limit.c_str(), measured.first,
                measured.second);
  }
}

}  // namespace
}  // namespace orvane::test
