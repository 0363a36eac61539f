// Coordinate texts as GIS software writes them: GDAL's OGC and ESRI texts of every code of the
// tables and of common systems that they lack, and, where PostGIS is installed, every row of its
// spatial_ref_sys. Each is read by text and by file, transformed from WGS 84 and back, and
// compared with PROJ (no grids): with PROJ's own definition of a code of the tables, else with
// PROJ's reading of the same text.

#include <cpl_conv.h>
#include <gtest/gtest.h>
#include <ogr_spatialref.h>
#include <proj.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

#include "coordsys/coord_transform.h"
#include "coordsys/epsg_rows.h"
#include "coordsys/epsg_tables.h"
#include "coordsys/proj4_transformer.h"
#include "geometry/geodesic.h"
#include "platform/system/ascii.h"
#include "platform/system/c_handle.h"
#include "server/exceptions.h"
#include "tests/coordsys/gdal_texts.h"
#include "tests/coordsys/systems.h"
#include "tests/support/files.h"

namespace orvane::test {
namespace {

using Pj = CHandle<PJ, proj_destroy>;

constexpr LONG kWgs84 = 4326;
constexpr LONG kObliqueStereographic = 9809;

/// A system, and what is known of it.
struct Code {
  LONG code;
  bool by_esri;  ///< A code of ESRI's, not of EPSG's.
  bool geographic;
  LONG method = 0;  ///< EPSG's, for a projected row of the tables.
  LONG base = 0;    ///< The geographic system of a projected row.
  std::array<std::optional<std::string>, 2> texts = {};  ///< GDAL's, in OGC's and ESRI's dialect.
  /// For a system that the tables lack: what GDAL writes its texts of, and PROJ then reads each
  /// text itself, as one who gives it the same text would.
  std::string definition = {};
  bool with_towgs84 = false;      ///< GDAL writes the shift that it knows, as GDAL 2 did.
  std::optional<DPoint> at = {};  ///< In degrees of WGS 84, for a system without an area.
  /// For a row of PostGIS: what PROJ reads, which is the text but for heights.
  std::string reference = {};

  bool ReferenceIsText() const { return !definition.empty() || !reference.empty(); }
};

std::vector<Code> TableCodes() {
  std::vector<Code> codes;
  for (const GeogCSRow& row : kGeogCSRows) codes.push_back({row.code, false, true});
  for (const ProjCSRow& row : kProjCSRows) {
    codes.push_back({row.code, false, false, row.method, row.base});
  }
  for (const WktRow& row : kWktRows) {
    codes.push_back({row.code, true, row.text.starts_with("GEOGCS")});
  }
  // Neighbours share their base, so that a worker meets few bases.
  const auto base = [](const Code& code) -> std::string {
    if (!code.by_esri) return std::to_string(code.geographic ? code.code : code.base);
    const std::string_view text = FindWkt(code.code)->text;
    return std::string(text.substr(text.find("GEOGCS")));
  };
  std::ranges::stable_sort(codes, {}, base);
  return codes;
}

/// Common systems that the tables lack, and forms of some that they hold: declared axes, ESRI's
/// names of projections, scales of seven digits, shifts and PROJ strings written into the text.
std::vector<Code> OtherSystems() {
  std::vector<Code> codes;
  const auto add = [&](const char* authority, std::initializer_list<LONG> numbers,
                       bool with_towgs84 = false) {
    for (const LONG number : numbers) {
      codes.push_back({number,
                       std::string_view(authority) == "ESRI",
                       false,
                       0,
                       0,
                       {},
                       std::string(authority) + ':' + std::to_string(number),
                       with_towgs84});
    }
  };
  add("EPSG", {3857,  3785,  5513, 5514, 8352,  8044, 8045, 3031, 3413, 3995,  3996,  3976,
               3152,  3846,  3847, 3848, 3849,  8013, 8021, 8024, 8029, 8030,  31466, 31467,
               31468, 31469, 3375, 3168, 29873, 2953, 3844, 3006, 2193, 25832, 2056,  5482});
  add("EPSG", {3785, 27700, 28992, 31467, 5513, 2065, 2056, 2046}, true);
  add("ESRI", {102065, 102067, 102470, 102471, 102475, 102480, 102485, 102489});
  const std::pair<const char*, DPoint> strings[] = {
      {"+proj=stere +lat_0=45 +lon_0=10 +k=0.9999 +datum=WGS84", {8, 43}},
      {"+proj=tmerc +lat_0=0 +lon_0=10 +k=1.0000055 +x_0=500000 +ellps=GRS80", {10.5, 50}},
      {"+proj=tmerc +lat_0=0 +lon_0=10 +k=1.000006 +x_0=500000 +ellps=GRS80", {10.5, 50}},
      {"+proj=merc +lon_0=0 +k=1.000006 +datum=WGS84", {5, 30}},
      {"+proj=merc +a=6378137 +b=6378137 +nadgrids=@null +wktext", {5, 34}},
      {"+proj=stere +lat_0=90 +lat_ts=70 +lon_0=-45 +datum=WGS84", {-40, 75}},
      {"+proj=cass +lat_0=48 +lon_0=16 +ellps=bessel +axis=swu", {16.5, 48.2}},
  };
  for (const auto& [definition, at] : strings) {
    codes.push_back({0, false, false, 0, 0, {}, definition, false, at});
  }
  return codes;
}

/// The texts that GDAL writes for the code, as into a ".prj" file: OGC's, then ESRI's. None for a
/// dialect in which it cannot write that system.
std::array<std::optional<std::string>, 2> GdalTexts(const Code& code) {
  OGRSpatialReference srs;
  const OGRErr read = code.ReferenceIsText() ? srs.SetFromUserInput(code.definition.c_str())
                      : code.by_esri
                          ? srs.SetFromUserInput(("ESRI:" + std::to_string(code.code)).c_str())
                          : srs.importFromEPSG(code.code);
  if (read != OGRERR_NONE) return {};
  if (code.with_towgs84) CPLSetConfigOption("OSR_ADD_TOWGS84_ON_EXPORT_TO_WKT1", "YES");
  std::array<std::optional<std::string>, 2> texts = {GdalText(srs, false), GdalText(srs, true)};
  CPLSetConfigOption("OSR_ADD_TOWGS84_ON_EXPORT_TO_WKT1", nullptr);
  if (code.with_towgs84) texts[1].reset();  // ESRI's dialect has no shift.
  return texts;
}

bool Names(std::string_view text, std::string_view name) {
  return std::ranges::search(text, name, kSameLetter).begin() != text.end();
}

/// The node of a text that starts at `start`, up to its closing bracket.
std::string NodeText(const std::string& text, size_t start) {
  int depth = 0;
  bool quoted = false;
  for (size_t i = start; i < text.size(); ++i) {
    if (text[i] == '"') quoted = !quoted;
    if (quoted) continue;
    if (text[i] == '[') ++depth;
    if (text[i] == ']' && --depth == 0) return text.substr(start, i + 1 - start);
  }
  return text.substr(std::min(start, text.size()));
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
    DPoint base;  ///< In degrees of the geographic system under the code.
    bool geographic;
    double metres_per_unit = 1;  ///< Of a projected system.
    DPoint back = {};            ///< Where PROJ takes `expected` back in WGS 84.
  };

  /// By PROJ's definition of the code.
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
    const Pj projection = code.geographic ? Pj() : Conversion(crs.get());
    if (!code.geographic) {
      if (!projection) return std::nullopt;
      point = proj_trans(projection.get(), PJ_FWD, point);
    }
    if (!std::isfinite(point.xy.x) || !std::isfinite(point.xy.y)) return std::nullopt;
    PJ_COORD back = point;
    if (projection) back = proj_trans(projection.get(), PJ_INV, back);
    back = proj_trans(const_cast<PJ*>(datum_step), PJ_INV, back);
    if (!code.geographic) {
      return Sample{*degrees, {point.xy.x, point.xy.y},   on_base,
                    false,    UnitOfFirstAxis(crs.get()), {back.xy.x, back.xy.y}};
    }
    // Ours are degrees whatever the system's unit, counted from its prime meridian as PROJ's are.
    return Sample{*degrees, on_base, on_base, true, 1, {back.xy.x, back.xy.y}};
  }

  /// By PROJ's reading of the text, in the area of the code's system.
  std::optional<Sample> Take(const Code& code, const std::string& text) {
    const Pj crs = Horizontal(Pj(proj_create(context(), text.c_str())));
    if (!crs) return std::nullopt;
    std::optional<DPoint> degrees = code.at;
    if (!degrees) {
      const Pj known = Crs(code.by_esri, code.code);
      degrees = SamplePoint(known ? known.get() : crs.get());
    }
    if (!degrees) return std::nullopt;
    // To the base with its own shift, as PROJ reads the text, and on to the projection. PROJ
    // takes long to choose a datum shift, and many texts share a base, so each is asked once.
    // A PROJ string in the text may say how to shift, and then the whole text is asked.
    const bool whole = code.geographic || Names(text, "EXTENSION[");
    const std::string base_text = whole ? text : NodeText(text, text.find("GEOGCS"));
    const PJ* datum_step = DatumStep(base_text);
    if (!datum_step) return std::nullopt;
    const Pj plain = Unbound(crs.get());
    const Pj projection = whole ? Pj() : Conversion(plain.get());
    if (!whole && !projection) return std::nullopt;
    const PJ_COORD on_base =
        proj_trans(const_cast<PJ*>(datum_step), PJ_FWD, proj_coord(degrees->x, degrees->y, 0, 0));
    const PJ_COORD point = projection ? proj_trans(projection.get(), PJ_FWD, on_base) : on_base;
    if (!std::isfinite(point.xy.x) || !std::isfinite(point.xy.y)) return std::nullopt;
    const PJ_XY back = proj_trans(const_cast<PJ*>(datum_step), PJ_INV,
                                  projection ? proj_trans(projection.get(), PJ_INV, point) : point)
                           .xy;
    const Pj base(proj_crs_get_geodetic_crs(context(), plain.get()));
    const double base_unit = proj_todeg(UnitOfFirstAxis(base.get()));
    if (code.geographic) {
      const DPoint in_degrees{on_base.xy.x * base_unit, on_base.xy.y * base_unit};
      return Sample{*degrees, in_degrees, in_degrees, true, 1, {back.x, back.y}};
    }
    const PJ_XY unprojected =
        whole ? proj_trans(Conversion(plain.get()).get(), PJ_INV, point).xy : on_base.xy;
    const DPoint in_degrees{unprojected.x * base_unit, unprojected.y * base_unit};
    return Sample{*degrees, {point.xy.x, point.xy.y},   in_degrees,
                  false,    UnitOfFirstAxis(crs.get()), {back.x, back.y}};
  }

  /// PROJ's projection of a point in degrees of the base of the code, or of the text.
  std::optional<DPoint> Project(const Code& code, const std::string& text, DPoint degrees) const {
    if (code.geographic) return degrees;
    const Pj crs = code.ReferenceIsText()
                       ? Unbound(Horizontal(Pj(proj_create(context(), text.c_str()))).get())
                       : Crs(code.by_esri, code.code);
    if (!crs) return std::nullopt;
    const Pj base(proj_crs_get_geodetic_crs(context(), crs.get()));
    const Pj projection = Conversion(crs.get());
    if (!projection) return std::nullopt;
    const double base_unit = proj_todeg(UnitOfFirstAxis(base.get()));
    const PJ_COORD point = proj_trans(
        projection.get(), PJ_FWD, proj_coord(degrees.x / base_unit, degrees.y / base_unit, 0, 0));
    return DPoint{point.xy.x, point.xy.y};
  }

 private:
  PJ_CONTEXT* context() const { return context_.get(); }

  Pj Crs(bool by_esri, LONG code) const {
    if (code == 0) return Pj();
    return Pj(proj_create_from_database(context(), by_esri ? "ESRI" : "EPSG",
                                        std::to_string(code).c_str(), PJ_CATEGORY_CRS, false,
                                        nullptr));
  }

  /// The horizontal part of a compound system. Heights are not ours to transform.
  Pj Horizontal(Pj crs) const {
    if (!crs || proj_get_type(crs.get()) != PJ_TYPE_COMPOUND_CRS) return crs;
    return Pj(proj_crs_get_sub_crs(context(), crs.get(), 0));
  }

  /// The system without the shift to WGS 84 that a text gave it.
  Pj Unbound(PJ* crs) const {
    if (!crs) return Pj();
    if (proj_get_type(crs) == PJ_TYPE_BOUND_CRS) return Pj(proj_get_source_crs(context(), crs));
    return Pj(proj_clone(context(), crs));
  }

  /// From the geographic system under `crs` to it.
  Pj Conversion(PJ* crs) const {
    const Pj base(proj_crs_get_geodetic_crs(context(), crs));
    return Normalized(proj_create_crs_to_crs_from_pj(context(), base.get(), crs, nullptr, nullptr));
  }

  Pj Normalized(PJ* operation) const {
    const Pj owned(operation);
    return Pj(operation ? proj_normalize_for_visualization(context(), operation) : nullptr);
  }

  /// From WGS 84 to the base that a text gives, as PROJ reads it.
  const PJ* DatumStep(const std::string& base_text) {
    auto [step, added] = datum_steps_.try_emplace("text:" + base_text);
    if (added) {
      const Pj base = Horizontal(Pj(proj_create(context(), base_text.c_str())));
      step->second = Normalized(base ? proj_create_crs_to_crs_from_pj(context(), wgs84_.get(),
                                                                      base.get(), nullptr, nullptr)
                                     : nullptr);
    }
    return step->second.get();
  }

  /// From WGS 84 to the base, as PROJ would choose it; null when it has none.
  const PJ* DatumStep(PJ* base) {
    const char* const code = proj_get_id_code(base, 0);
    const char* const text = code ? code : proj_as_wkt(context(), base, PJ_WKT2_2019, nullptr);
    auto [step, added] = datum_steps_.try_emplace(
        std::string(proj_get_id_auth_name(base, 0) ? proj_get_id_auth_name(base, 0) : "") + ':' +
        (text ? text : ""));
    if (added) {
      step->second = Normalized(
          proj_create_crs_to_crs_from_pj(context(), wgs84_.get(), base, nullptr, nullptr));
    }
    return step->second.get();
  }

  /// In the system's area but off its centre, where errors of scale and rotation would vanish.
  std::optional<DPoint> SamplePoint(PJ* crs) const {
    double west, south, east, north;
    const bool known =
        proj_get_area_of_use(context(), crs, &west, &south, &east, &north, nullptr) &&
        west != -1000;
    if (!known) {
      // Some withdrawn systems have lost their area, and some their base's too.
      const Pj base(proj_crs_get_geodetic_crs(context(), crs));
      if (base && !proj_is_equivalent_to(base.get(), crs, PJ_COMP_STRICT)) {
        if (const std::optional<DPoint> point = SamplePoint(base.get())) return point;
        const Pj projection(
            proj_create_crs_to_crs_from_pj(context(), base.get(), crs, nullptr, nullptr));
        if (!projection) return std::nullopt;
        const PJ_COORD point = proj_trans(projection.get(), PJ_INV, proj_coord(6e5, 1.6e6, 0, 0));
        return DPoint{point.lp.lam, point.lp.phi};
      }
      return DPoint{30, 15};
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

/// Between two points of the sample's system, or of its base where `geographic`.
double Metres(const ProjReference::Sample& sample, DPoint expected, DPoint point, bool geographic) {
  const double metres =
      geographic ? std::hypot(std::remainder(point.x - expected.x, 360) *
                                  std::cos(sample.degrees.y * kRadiansPerDegree),
                              point.y - expected.y) *
                       111e3
                 : std::hypot(point.x - expected.x, point.y - expected.y) * sample.metres_per_unit;
  return std::isnan(metres) ? HUGE_VAL : metres;
}

double Metres(const ProjReference::Sample& sample, DPoint expected, DPoint point) {
  return Metres(sample, expected, point, sample.geographic);
}

/// What became of one text.
enum class Outcome { kAgrees, kRefused, kLimit, kWrong, kUnchecked };

struct Result {
  LONG code;
  std::string text;  ///< "OGC" or "ESRI", and how it was read.
  Outcome outcome;
  std::string limit;  ///< For `kLimit`: which of the documented ones.
  double metres = 0;
};

/// The documented limits, with the largest disagreement that the documentation gives for each.
/// That of the oblique stereographic systems is measured over their areas below. That of the datum
/// is each sweep's own, as it measured it, so that a change that moves its texts further shows.
using Limits = std::map<std::string, double>;
const Limits kDocumentedLimits = {
    {"oblique stereographic", 75},
    {"another body", 0},
    {"not transformed", 0},
};

Limits WithDatumOffBy(double metres) {
  Limits limits = kDocumentedLimits;
  limits["datum"] = metres;
  return limits;
}

class CTextSweep {
 public:
  explicit CTextSweep(const std::string& database_folder) : proj_(database_folder) {}

  /// Takes the codes a few neighbours at a time, as other workers do.
  std::vector<Result> Run(std::span<const Code> codes, std::atomic<size_t>& next,
                          const std::atomic<size_t>& written, const std::string& path) {
    constexpr size_t kNeighbours = 8;
    std::vector<Result> results;
    for (size_t first; (first = next.fetch_add(kNeighbours)) < codes.size();) {
      for (size_t i = first; i < std::min(first + kNeighbours, codes.size()); ++i) {
        for (size_t done; (done = written.load(std::memory_order_acquire)) <= i;) {
          written.wait(done);
        }
        Check(codes[i], path, results);
      }
    }
    return results;
  }

 private:
  void Check(const Code& code, const std::string& path, std::vector<Result>& results) {
    const std::optional<ProjReference::Sample> by_database =
        code.ReferenceIsText() ? std::nullopt : proj_.Take(code);
    // How the system from its code does, and why, when it disagrees.
    const auto from_code = MakeRef<CCoordSystemData>();
    std::optional<DPoint> by_code;
    if (by_database && from_code->SetFromCode(code.code)) {
      by_code = Through(*wgs84_, *from_code, by_database->degrees);
    }
    for (const bool esri : {false, true}) {
      const std::string name = esri ? "ESRI" : "OGC";
      const std::optional<std::string>& text = code.texts[esri];
      if (!text) {
        if (!code.ReferenceIsText()) {
          results.push_back({code.code, name + " unwritten", Outcome::kRefused});
        }
        continue;
      }
      const std::string& reference = code.reference.empty() ? *text : code.reference;
      const std::optional<ProjReference::Sample> sample =
          code.ReferenceIsText() ? proj_.Take(code, reference) : by_database;
      WriteFile(path, *text);
      const auto by_text = MakeRef<CCoordSystemData>();
      const auto by_file = MakeRef<CCoordSystemData>();
      const bool read = by_text->SetFromWkt(*text);
      EXPECT_EQ(read, by_file->LoadFromFile(path)) << code.code << ' ' << name;
      const DPoint start = sample ? sample->degrees : code.at.value_or(DPoint{30, 15});
      const std::optional<DPoint> there = read ? Through(*wgs84_, *by_text, start) : std::nullopt;
      const std::optional<DPoint> from_file =
          read ? Through(*wgs84_, *by_file, start) : std::nullopt;
      EXPECT_EQ(there, from_file) << code.code << ' ' << name;
      if (read && !there) {
        results.push_back(Untransformed(code, *text, name));
        continue;
      }
      if (!sample) {
        // PROJ knows no such method, or no place where the system holds.
        results.push_back({code.code, name, read ? Outcome::kUnchecked : Outcome::kRefused});
        continue;
      }
      Result result = Classify(code, *text, reference, *sample, there, by_code, name);
      // And back, against PROJ's way back.
      if (there) {
        const std::optional<DPoint> back = Through(*by_text, *wgs84_, sample->expected);
        const double metres = back ? Metres(*sample, sample->back, *back, true) : HUGE_VAL;
        if (result.outcome == Outcome::kAgrees && metres >= 1) {
          result = {code.code, name + " back", Outcome::kWrong, "", metres};
        }
      }
      results.push_back(result);
    }
  }

  /// A text that we accept but do not transform from WGS 84: of another body, which PROJ does not
  /// transform either, or documented.
  static Result Untransformed(const Code& code, const std::string& text, const std::string& name) {
    CCoordSysDef definition;
    definition.FromWkt(text);
    if (std::abs(definition.semi_major - 6378137) > 50e3) {
      return {code.code, name, Outcome::kLimit, "another body"};
    }
    if (Names(text, "Tunisia_Mining_Grid") || Names(text, "Two_Point_Natural_Origin")) {
      return {code.code, name, Outcome::kLimit, "not transformed"};
    }
    return {code.code, name + " untransformable", Outcome::kWrong};
  }

  Result Classify(const Code& code, const std::string& text, const std::string& reference,
                  const ProjReference::Sample& sample, const std::optional<DPoint>& there,
                  const std::optional<DPoint>& by_code, const std::string& name) {
    Result result{code.code, name, Outcome::kRefused};
    if (!there) return result;
    result.metres = Metres(sample, sample.expected, *there);
    if (result.metres < 1) {
      result.outcome = Outcome::kAgrees;
      return result;
    }
    result.outcome = Outcome::kWrong;
    // A text that PROJ's projection of our datum's point agrees with has no fault but the datum.
    const std::optional<DPoint> base = OnBase(code, text, sample);
    const double datum = base ? Metres(sample, sample.base, *base, true) : HUGE_VAL;
    const std::optional<DPoint> projected =
        base ? proj_.Project(code, reference, *base) : std::nullopt;
    const bool as_datum = projected && Metres(sample, *projected, *there) < 1;
    const bool oblique_stereographic = code.method == kObliqueStereographic ||
                                       Names(text, "Oblique_Stereographic") ||
                                       Names(text, "Double_Stereographic");
    if (oblique_stereographic && projected) {
      // Measured apart from the datum, which the datum's limit covers.
      result.limit = "oblique stereographic";
      result.metres = Metres(sample, *projected, *there);
    } else if (as_datum) {
      result.limit = "datum";
    }
    if (!result.limit.empty()) result.outcome = Outcome::kLimit;
    if (result.outcome == Outcome::kWrong) {
      result.text += by_code
                         ? " (the code is " +
                               std::to_string(Metres(sample, sample.expected, *by_code)) + " m off"
                         : " (the code is refused";
      result.text += ", its datum " + std::to_string(datum) + " m)";
    }
    return result;
  }

  /// Where the geographic system under a code, from its code in our tables or from the text, has
  /// it.
  std::optional<DPoint> OnBase(const Code& code, const std::string& text,
                               const ProjReference::Sample& sample) {
    auto base = MakeRef<CCoordSystemData>();
    if (code.by_esri || code.ReferenceIsText()) {
      const std::string_view wkt =
          code.ReferenceIsText() ? std::string_view(text) : FindWkt(code.code)->text;
      base->SetFromWkt(wkt.substr(std::min(wkt.find("GEOGCS"), wkt.size())));
    } else {
      base->SetFromCode(code.geographic ? code.code : code.base);
    }
    return Through(*wgs84_, *base, sample.degrees);
  }

  ProjReference proj_;
  ComPtr<CCoordSystemData> wgs84_ = System(kWgs84);
};

/// PROJ's database alone, so that PROJ finds none of the grids that lie beside it. PROJ shares
/// one connection to a database among its contexts, so each worker has a path of its own.
std::string DatabaseFolder(const TempFolder& folder, int worker) {
  // PROJ's default context is not for several threads at once: ask it once.
  static const std::string database = Require(proj_context_get_database_path(nullptr));
  const std::string linked = folder / ("database" + std::to_string(worker));
  std::filesystem::create_directory(linked);
  std::filesystem::create_symlink(database, linked + "/proj.db");
  return linked;
}

/// What became of all texts: counts by outcome, and the largest disagreement of each limit.
struct Tally {
  explicit Tally(Limits limit_bounds) : bounds(std::move(limit_bounds)) {}

  struct Measured {
    int count = 0;
    double largest = 0;
    LONG at = 0;
  };

  Limits bounds;
  size_t texts = 0;
  std::map<Outcome, int> counts;
  std::map<std::string, int> refused;
  std::map<std::string, Measured> limits;

  void Add(const Result& result) {
    ++texts;
    ++counts[result.outcome];
    EXPECT_NE(result.outcome, Outcome::kWrong)
        << result.code << ' ' << result.text << ' ' << result.metres << " m";
    EXPECT_NE(result.outcome, Outcome::kUnchecked) << result.code << ' ' << result.text;
    if (result.outcome == Outcome::kRefused) ++refused[result.text];
    if (result.outcome == Outcome::kLimit) {
      Measured& measured = limits[result.limit];
      ++measured.count;
      if (result.metres > measured.largest) measured = {measured.count, result.metres, result.code};
      EXPECT_LE(result.metres, bounds.at(result.limit)) << result.code << ' ' << result.text;
    }
  }

  void Print(const char* what) {
    std::printf(
        "%s: %zu texts: %d agree within 1 m, %d are refused, %d are documented limits, %d "
        "are wrong, %d cannot be checked\n",
        what, texts, counts[Outcome::kAgrees], counts[Outcome::kRefused], counts[Outcome::kLimit],
        counts[Outcome::kWrong], counts[Outcome::kUnchecked]);
    for (const auto& [text, count] : refused)
      std::printf("  refused: %d %s\n", count, text.c_str());
    for (const auto& [limit, measured] : limits) {
      std::printf("  limit: %s, %d texts, up to %.1f m (%d)\n", limit.c_str(), measured.count,
                  measured.largest, measured.at);
    }
  }

  /// Bounds of the counts as they were measured, so that a change that agrees less, refuses more
  /// or moves more into a limit shows.
  void ExpectAtMost(int agreeing_at_least, int refused_at_most,
                    const std::map<std::string, int>& limits_at_most) {
    EXPECT_GE(counts[Outcome::kAgrees], agreeing_at_least);
    EXPECT_LE(counts[Outcome::kRefused], refused_at_most);
    for (const auto& [limit, measured] : limits) {
      EXPECT_LE(measured.count, limits_at_most.contains(limit) ? limits_at_most.at(limit) : 0)
          << limit;
    }
  }
};

/// Checks every system on several workers while this thread has GDAL write their texts.
Tally Sweep(std::vector<Code>& codes, const Limits& bounds) {
  const TempFolder folder;
  const int workers = std::clamp<int>(std::thread::hardware_concurrency(), 1, 8);
  std::vector<std::future<std::vector<Result>>> futures;
  std::atomic<size_t> next = 0, written = 0;
  for (int worker = 0; worker < workers; ++worker) {
    futures.push_back(std::async(std::launch::async, [&, worker] {
      CTextSweep sweep(DatabaseFolder(folder, worker));
      return sweep.Run(codes, next, written, folder / ("system" + std::to_string(worker) + ".prj"));
    }));
  }
  // GDAL's threads would wait on one another for its database, and GDAL does not free what it
  // keeps for a thread that ends. So this one writes all texts while the workers read them.
  for (Code& code : codes) {
    if (!code.texts[0] && !code.texts[1]) code.texts = GdalTexts(code);
    written.fetch_add(1, std::memory_order_release);
    written.notify_all();
  }
  Tally tally(bounds);
  for (auto& future : futures) {
    for (const Result& result : future.get()) tally.Add(result);
  }
  return tally;
}

TEST(TextSweep, EverySystemAsGdalWritesItIsExactRefusedOrADocumentedLimit) {
  // GDAL would write the system that replaced a deprecated code.
  CPLSetConfigOption("OSR_USE_NON_DEPRECATED", "NO");
  std::vector<Code> codes = TableCodes();
  std::ranges::move(OtherSystems(), std::back_inserter(codes));
  // ESRI's 37235, Reunion 1947, is 1,537 m from where PROJ shifts it.
  Tally tally = Sweep(codes, WithDatumOffBy(1540));
  CPLSetConfigOption("OSR_USE_NON_DEPRECATED", nullptr);
  tally.Print("GDAL's texts");
  tally.ExpectAtMost(3314, 62,
                     {{"datum", 2983}, {"oblique stereographic", 31}, {"not transformed", 4}});
}

/// The PROJCS or GEOGCS of a compound system, else the whole text.
std::string HorizontalPart(const std::string& text) {
  if (!text.starts_with("COMPD_CS")) return text;
  return NodeText(text, std::min(text.find("PROJCS"), text.find("GEOGCS")));
}

/// The rows of PostGIS's spatial_ref_sys, where PostGIS is installed: its code, its authority,
/// and the text that GDAL wrote for it.
std::vector<Code> PostgisRows() {
  std::filesystem::path file;
  std::error_code error;
  for (const auto& version : std::filesystem::directory_iterator("/usr/share/postgresql", error)) {
    for (const auto& postgis :
         std::filesystem::directory_iterator(version.path() / "contrib", error)) {
      if (std::filesystem::exists(postgis.path() / "spatial_ref_sys.sql")) {
        file = postgis.path() / "spatial_ref_sys.sql";
      }
    }
  }
  std::vector<Code> codes;
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    // (srid, 'authority', code, 'text', 'PROJ string'), with quotes doubled inside the texts.
    std::istringstream row(line);
    char bracket = 0;
    LONG srid = 0;
    if (!(row >> bracket >> srid) || bracket != '(') continue;
    const size_t authority = line.find(", '");
    const size_t quote = line.find(", '", authority + 3);
    if (quote == std::string::npos) continue;
    std::string text;
    for (size_t i = quote + 3; i < line.size() && (line[i] != '\'' || line[i + 1] == '\''); ++i) {
      text += line[i];
      if (line[i] == '\'') ++i;
    }
    if (text.empty()) continue;  // A row of PostGIS's own, without a text.
    const bool by_esri = line.find(", 'ESRI',") != std::string::npos;
    const std::string horizontal = HorizontalPart(text);
    Code code{srid, by_esri, horizontal.starts_with("GEOGCS")};
    code.texts = {text, std::nullopt};
    code.reference = horizontal;
    codes.push_back(std::move(code));
  }
  return codes;
}

TEST(TextSweep, PostgisRowsAreExactRefusedOrADocumentedLimit) {
  std::vector<Code> codes = PostgisRows();
  if (codes.empty()) GTEST_SKIP() << "PostGIS's spatial_ref_sys.sql is not installed";
  // ESRI's 37259, Kusaie 1951, is 2,197 m from where PROJ shifts it.
  Tally tally = Sweep(codes, WithDatumOffBy(2200));
  tally.Print("PostGIS's spatial_ref_sys");
  // As PostGIS 3.3 has it. Another release has other rows.
  if (tally.texts == 8486) {
    tally.ExpectAtMost(7200, 430,
                       {{"datum", 761},
                        {"oblique stereographic", 16},
                        {"not transformed", 3},
                        {"another body", 76}});
  }
}

/// Where PROJ, without grids, takes a point of WGS 84 from one system into another.
class ProjBetween {
 public:
  explicit ProjBetween(const TempFolder& folder) : folder_(DatabaseFolder(folder, -1)) {
    const char* const path = folder_.c_str();
    proj_log_func(context_.get(), nullptr, [](void*, int, const char*) {});
    proj_context_set_search_paths(context_.get(), 1, &path);
    proj_context_set_enable_network(context_.get(), false);
  }

  DPoint operator()(LONG from, LONG to, DPoint degrees) const {
    const PJ_COORD start = At(from, degrees);
    return Project(from, to, {start.xy.x, start.xy.y});
  }

  /// From coordinates of `from`.
  DPoint Project(LONG from, LONG to, DPoint point) const {
    const PJ_XY xy =
        proj_trans(Between(from, to).get(), PJ_FWD, proj_coord(point.x, point.y, 0, 0)).xy;
    return {xy.x, xy.y};
  }

  /// West, south, east and north, in degrees.
  std::array<double, 4> Area(LONG code) const {
    const Pj crs(proj_create_from_database(context_.get(), "EPSG", std::to_string(code).c_str(),
                                           PJ_CATEGORY_CRS, false, nullptr));
    std::array<double, 4> area{};
    proj_get_area_of_use(context_.get(), crs.get(), &area[0], &area[1], &area[2], &area[3],
                         nullptr);
    return area;
  }

  /// The point in the coordinates of `from`.
  PJ_COORD At(LONG from, DPoint degrees) const {
    const PJ_COORD point = proj_coord(degrees.x, degrees.y, 0, 0);
    return from == kWgs84 ? point : proj_trans(Between(kWgs84, from).get(), PJ_FWD, point);
  }

 private:
  Pj Between(LONG from, LONG to) const {
    const std::string source = "EPSG:" + std::to_string(from);
    const std::string target = "EPSG:" + std::to_string(to);
    const Pj operation(
        proj_create_crs_to_crs(context_.get(), source.c_str(), target.c_str(), nullptr));
    return Pj(proj_normalize_for_visualization(context_.get(), operation.get()));
  }

  std::string folder_;
  CHandle<PJ_CONTEXT, proj_context_destroy> context_{proj_context_create()};
};

std::string WithoutAuthorities(std::string text) {
  for (size_t at; (at = text.find(",AUTHORITY[")) != std::string::npos;) {
    text.erase(at, text.find(']', at) + 1 - at);
  }
  return text;
}

TEST(GisTexts, CommonSystemsAgreeWithProjWithinAMetre) {
  const TempFolder folder;
  const ProjBetween proj(folder);
  const auto gdal = [](LONG code) { return GdalTexts({code, false, false}); };
  const std::string web_mercator_on_sphere =
      R"(PROJCS["Web Mercator",GEOGCS["Sphere",DATUM["Sphere",SPHEROID["Sphere",6378137,0]],)"
      R"(PRIMEM["Greenwich",0],UNIT["Degree",0.0174532925199433]],PROJECTION["Mercator"],)"
      R"(UNIT["Meter",1]])";
  const std::string web_mercator = R"(PROJCS["Web Mercator",GEOGCS["WGS 84",DATUM["D_WGS_1984",)"
                                   R"(SPHEROID["WGS_1984",6378137,298.257223563]],)"
                                   R"(PRIMEM["Greenwich",0],UNIT["Degree",0.0174532925199433]],)"
                                   R"(PROJECTION["Mercator_Auxiliary_Sphere"],UNIT["Meter",1]])";
  // As PostGIS holds it: a sphere with a shift of nothing, which GDAL's PROJ string overrules.
  const std::string popular_visualisation =
      R"wkt(PROJCS["Popular Visualisation CRS / Mercator (deprecated)",GEOGCS["Popular )wkt"
      R"(Visualisation )"
      R"(CRS",DATUM["Popular_Visualisation_Datum",SPHEROID["Popular Visualisation Sphere",6378137,)"
      R"(0,AUTHORITY["EPSG","7059"]],TOWGS84[0,0,0,0,0,0,0],AUTHORITY["EPSG","6055"]],PRIMEM[)"
      R"("Greenwich",0,AUTHORITY["EPSG","8901"]],UNIT["degree",0.0174532925199433,AUTHORITY[)"
      R"("EPSG","9122"]],AUTHORITY["EPSG","4055"]],PROJECTION["Mercator_1SP"],PARAMETER[)"
      R"("central_meridian",0],PARAMETER["scale_factor",1],PARAMETER["false_easting",0],)"
      R"(PARAMETER["false_northing",0],UNIT["metre",1,AUTHORITY["EPSG","9001"]],AXIS["X",EAST],)"
      R"(AXIS["Y",NORTH],EXTENSION["PROJ4","+proj=merc +a=6378137 +b=6378137 +lat_ts=0.0 )"
      R"(+lon_0=0.0 +x_0=0.0 +y_0=0 +k=1.0 +units=m +nadgrids=@null +wktext +no_defs"],)"
      R"(AUTHORITY["EPSG","3785"]])";
  const DPoint paris{2.35, 48.85}, london{-0.12, 51.5}, frankfurt{10, 50};
  const struct {
    LONG code;
    std::string text;
    LONG from;
    DPoint degrees;
  } cases[] = {
      {27572, *gdal(27572)[1], kWgs84, paris},
      {27572, *gdal(27572)[1], 4275, paris},
      {3078, *gdal(3078)[0], kWgs84, {-85, 45}},
      {3079, *gdal(3079)[0], kWgs84, {-85, 45}},
      {26931, WithoutAuthorities(*gdal(26931)[0]), kWgs84, {-133, 57}},
      {26931, *gdal(26931)[1], kWgs84, {-133, 57}},
      {2056, *gdal(2056)[0], kWgs84, {7.4, 46.9}},
      {3857, *gdal(3857)[0], kWgs84, frankfurt},
      {3857, *gdal(3857)[1], kWgs84, frankfurt},
      {3857, web_mercator, kWgs84, frankfurt},
      {3857, web_mercator_on_sphere, kWgs84, frankfurt},
      {3857, popular_visualisation, kWgs84, {-118, 34}},
      {3857, popular_visualisation, 27572, paris},
  };
  for (const auto& [code, text, from, degrees] : cases) {
    const auto target = System(text);
    const PJ_COORD start = proj.At(from, degrees);
    const DPoint there =
        TransformPointBetween(System(from).get(), target.get(), {start.xy.x, start.xy.y});
    EXPECT_THAT(there, IsNear(proj(from, code, degrees), 1))
        << code << " from " << from << ' ' << text;
    const DPoint back = TransformPointBetween(target.get(), System(from).get(), there);
    EXPECT_THAT(back, IsNear({start.xy.x, start.xy.y}, from == kWgs84 ? 1e-5 : 1))
        << code << " back to " << from << ' ' << text;
  }
  // Web Mercator takes a layer of any datum where WGS 84 has it. Ours of 27700 is not shifted.
  for (const std::string& text : {*gdal(3857)[0], *gdal(3857)[1], web_mercator,
                                  web_mercator_on_sphere, popular_visualisation}) {
    for (const auto& [from, degrees] :
         {std::pair{27572, paris}, {27700, london}, {2056, {7.4, 46.9}}}) {
      const PJ_COORD start = proj.At(from, degrees);
      const auto source = System(from);
      const DPoint ours =
          TransformPointBetween(source.get(), System(kWgs84).get(), {start.xy.x, start.xy.y});
      const DPoint there =
          TransformPointBetween(source.get(), System(text).get(), {start.xy.x, start.xy.y});
      EXPECT_THAT(there, IsNear(proj(kWgs84, 3857, ours), 1)) << from << ' ' << text;
      if (from != 27700) {
        EXPECT_THAT(there, IsNear(proj(from, 3857, degrees), 1)) << from;
      }
    }
  }
}

// PROJ's oblique stereographic is another projection than the one that we are asked to write.
TEST(GisTexts, ObliqueStereographicIsOffByNoMoreThanDocumented) {
  const TempFolder folder;
  const ProjBetween proj(folder);
  CPLSetConfigOption("OSR_USE_NON_DEPRECATED", "NO");
  double largest = 0;
  LONG worst = 0;
  for (const ProjCSRow& row : kProjCSRows) {
    if (row.method != kObliqueStereographic) continue;
    const auto base = System(row.base);
    std::vector<ComPtr<CCoordSystemData>> systems = {System(row.code)};
    for (const std::optional<std::string>& text : GdalTexts({row.code, false, false})) {
      if (auto system = MakeRef<CCoordSystemData>(); text && system->SetFromWkt(*text)) {
        systems.push_back(system);
      }
    }
    // Over the whole area, since the error grows away from the origin.
    const auto [west, south, east, north] = proj.Area(row.code);
    for (const double x : {0.05, 0.3, 0.5, 0.7, 0.95}) {
      for (const double y : {0.05, 0.3, 0.5, 0.7, 0.95}) {
        const DPoint degrees{west + (east - west) * x, south + (north - south) * y};
        const DPoint expected = proj.Project(row.base, row.code, degrees);
        for (const auto& system : systems) {
          const DPoint there = TransformPointBetween(base.get(), system.get(), degrees);
          const double metres = std::hypot(there.x - expected.x, there.y - expected.y);
          if (metres > largest) largest = metres, worst = row.code;
        }
      }
    }
  }
  CPLSetConfigOption("OSR_USE_NON_DEPRECATED", nullptr);
  std::printf("oblique stereographic: up to %.1f m (%d), apart from the datum\n", largest, worst);
  EXPECT_LE(largest, kDocumentedLimits.at("oblique stereographic"));
}

}  // namespace
}  // namespace orvane::test
