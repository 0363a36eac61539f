// Every code of the tables, against the definition that PROJ has for it.

#include <gtest/gtest.h>
#include <proj.h>

#include <algorithm>
#include <vector>

#include "coordsys/epsg_import.h"
#include "coordsys/epsg_rows.h"
#include "platform/system/c_handle.h"
#include "tests/coordsys/systems.h"

namespace orvane::test {
namespace {

using Pj = CHandle<PJ, proj_destroy>;

// GoogleTest builds a new fixture for each test, so each sweep has a PROJ context of its own.
// Disagreement does the comparing: it projects one sample point with both libraries and takes our
// result back again. Datum shifts are kept out on both sides, ours by starting from the system's
// own geographic base, PROJ's by reducing the definition to its projection.
class CodeSweep : public testing::Test {
 protected:
  // Discards PROJ's messages, since a sweep also meets systems that PROJ cannot express. Failures
  // are still seen in the returned handles and values.
  CodeSweep() {
    proj_log_func(context(), nullptr, [](void*, int, const char*) {});
  }

  /// Metres between PROJ's projection and ours of a point on the system's own datum, or by which
  /// our inverse misses that point if those are more. None when we cannot transform.
  std::optional<double> Disagreement(const char* authority, LONG code, CCoordSystemData& base) {
    const auto system = System(code);
    // Tested before PROJ is asked, so that a system we cannot transform is reported as such even
    // where PROJ has no projection to compare with.
    if (!PrepareTransform(&base, system.get())) return std::nullopt;
    const Pj crs(proj_create_from_database(context(), authority, std::to_string(code).c_str(),
                                           PJ_CATEGORY_CRS, false, nullptr));
    const Pj projection = Projection(crs.get());
    if (!projection) return 0;  // PROJ lacks the method, so there is nothing to disagree with.

    const PJ_COORD at = SamplePoint(crs.get(), projection.get());
    const PJ_XY expected = proj_trans(projection.get(), PJ_FWD, at).xy;
    // PROJ's projection takes longitudes from Greenwich, ours from the system's own meridian. Both
    // values are radians when subtracted. With Paris at 2.33722917 degrees, a longitude of 3 from
    // Greenwich becomes 0.66277083 here.
    const DPoint local{proj_todeg(at.lp.lam - PrimeMeridian(crs.get())), proj_todeg(at.lp.phi)};
    const DPoint there = TransformPointBetween(&base, system.get(), local);
    const DPoint back = TransformPointBetween(system.get(), &base, there);
    // The first distance is in the system's units and is scaled to metres; the second is in
    // degrees, at about 111 km each. The remainder keeps the antimeridian from counting as an
    // error: 179.9 against -179.9 differs by 359.8, which becomes -0.2.
    return std::max(std::hypot(there.x - expected.x, there.y - expected.y) * Metres(crs.get()),
                    std::hypot(std::remainder(back.x - local.x, 360), back.y - local.y) * 111e3);
  }

  PJ_CONTEXT* context() const { return context_.get(); }

 private:
  /// In the system's area but off its centre, where errors of scale and rotation would vanish.
  PJ_COORD SamplePoint(PJ* crs, PJ* projection) const {
    double west, south, east, north;
    EXPECT_TRUE(proj_get_area_of_use(context(), crs, &west, &south, &east, &north, nullptr));
    // An area across the antimeridian has its east below its west. From 170 to -170, east becomes
    // 190, the weighted longitude is 0.4 * 170 + 0.6 * 190 = 182, and the remainder turns that
    // into -178.
    if (east < west) east += 360;
    const PJ_COORD point = proj_coord(proj_torad(std::remainder(west * 0.4 + east * 0.6, 360)),
                                      proj_torad(south * 0.3 + north * 0.7), 0, 0);
    // PROJ answers with infinite coordinates where it cannot project. The way out is to start from
    // a point on the plane and use the place that it projects back to.
    if (std::isfinite(proj_trans(projection, PJ_FWD, point).xy.x)) return point;
    // Some withdrawn zones claim the whole world.
    return proj_trans(projection, PJ_INV, proj_coord(1e6, 2e6, 0, 0));
  }

  double PrimeMeridian(PJ* crs) const {
    const Pj meridian(proj_get_prime_meridian(context(), crs));
    double longitude, radians;
    proj_prime_meridian_get_parameters(context(), meridian.get(), &longitude, &radians, nullptr);
    // The longitude comes in the meridian's own unit and the second value is that unit in radians.
    // Paris, for one, is given as 2.5969213 grads, so the number alone must not be read as
    // degrees.
    return longitude * radians;
  }

  double Metres(PJ* crs) const {
    const Pj axes(proj_crs_get_coordinate_system(context(), crs));
    double metres;
    // Asks for the first axis only and takes its unit for both coordinates.
    proj_cs_get_axis_info(context(), axes.get(), 0, nullptr, nullptr, nullptr, &metres, nullptr,
                          nullptr, nullptr);
    return metres;
  }

  /// The system's projection without its datum.
  Pj Projection(PJ* crs) const {
    // The text belongs to the PJ and lasts no longer than it, or than the next such call on it,
    // hence the copy before editing.
    const char* const text = proj_as_proj_string(context(), crs, PJ_PROJ_5, nullptr);
    if (!text) return nullptr;
    std::string definition = text;
    // With "+type=crs" the text would make a reference system, which proj_trans cannot apply;
    // without it, it makes an operation. Naming the ellipsoid in place of the datum keeps its axes
    // but leaves no datum to shift from.
    const std::pair<std::string_view, std::string_view> changes[] = {
        {"+type=crs", ""}, {"+datum=NAD27", "+ellps=clrk66"}, {"+datum=WGS84", "+ellps=WGS84"}};
    for (const auto& [from, to] : changes) {
      const size_t at = definition.find(from);
      if (at != std::string::npos) definition.replace(at, from.size(), to);
    }
    return Pj(proj_create(context(), definition.c_str()));
  }

  CHandle<PJ_CONTEXT, proj_context_destroy> context_{proj_context_create()};
};

TEST_F(CodeSweep, EveryGeographicCodeImports) {
  // Pins the size of the table, as a loop over missing rows would pass without a word.
  EXPECT_EQ(std::size(kGeogCSRows), 322u);
  for (const GeogCSRow& row : kGeogCSRows) {
    const auto system = System(row.code);
    EXPECT_TRUE(system->IsGeographic() && system->GetCode() == row.code) << row.code;
  }
}

TEST_F(CodeSweep, EveryEllipsoidIsWrittenAsPROJReadsItsAxes) {
  for (const GeogCSRow& row : kGeogCSRows) {
    CCoordSysDef record;
    ASSERT_TRUE(ImportFromEpsg(record, row.code));
    std::string definition = record.ExportToProj4().value();
    // Cuts the text at the earliest of the three terms, leaving the ellipsoid without its datum. A
    // term that is absent gives npos, the largest size_t, and so never wins the minimum, but at
    // least one has to be there. For 4326 "+proj=longlat +ellps=WGS84 " remains, and its last
    // blank separates the "+type=crs" added next.
    definition.resize(
        std::min({definition.find("+datum"), definition.find("+towgs84"), definition.find("+pm")}));
    const Pj crs(proj_create(context(), (definition + "+type=crs").c_str()));
    const Pj ellipsoid(proj_get_ellipsoid(context(), crs.get()));
    double a = 0, b = 0;
    ASSERT_TRUE(proj_ellipsoid_get_parameters(context(), ellipsoid.get(), &a, &b, nullptr, nullptr))
        << definition;
    EXPECT_NEAR(a, record.semi_major, 1e-3) << row.code << ' ' << definition;
    EXPECT_NEAR(b, record.GetSemiMinor(), 0.01) << row.code << ' ' << definition;
  }
}

TEST_F(CodeSweep, EpsgProjectionsAgreeWithProjWithinAMetre) {
  constexpr LONG kObliqueStereographic = 9809, kTunisiaMiningGrid = 9816;
  std::vector<LONG> refused;
  for (const ProjCSRow& row : kProjCSRows) {
    // Refused codes are gathered rather than failed one by one, so that the list at the end
    // catches a newly refused code as well as one that is accepted again.
    if (!MakeRef<CCoordSystemData>()->SetFromCode(row.code)) {
      refused.push_back(row.code);
      continue;
    }
    const auto metres = Disagreement("EPSG", row.code, *System(row.base));
    if (row.method == kTunisiaMiningGrid) {
      // An empty optional is required here: a distance of 0 would still count as true and fail.
      EXPECT_FALSE(metres) << row.code;
    } else {
      // HUGE_VAL makes a system that we cannot transform fail the limit. The oblique stereographic
      // gets 100 metres, the rest get 1.
      EXPECT_LT(metres.value_or(HUGE_VAL), row.method == kObliqueStereographic ? 100 : 1)
          << row.code;
    }
  }
  EXPECT_EQ(std::size(kProjCSRows), 2373u);
  EXPECT_THAT(refused, testing::ElementsAre(2218, 2221, 2296, 2297, 2298, 2299, 2300, 2301, 2302,
                                            2303, 2304, 2305, 2306, 2307, 2963, 2964, 2985, 2986,
                                            3005, 3031, 3032, 3052, 3053, 32600, 32662, 32700));
}

TEST_F(CodeSweep, EsriProjectionsAgreeWithProjWithinAMetre) {
  constexpr LONG kReusedByEsri = 103300;
  EXPECT_EQ(std::size(kWktRows), 447u);
  std::vector<LONG> untransformable;
  for (const WktRow& row : kWktRows) {
    EXPECT_EQ(System(row.code)->GetCode(), row.code);
    // A geographic text has no projection to compare, so only its code is checked.
    if (row.text.starts_with("GEOGCS")) continue;
    // The base is cut out of the projected text itself, so both share one datum. The piece runs on
    // to the end of the text, past the bracket that closes GEOGCS, and System has to cope with
    // that.
    const auto base = System(std::string(row.text.substr(row.text.find("GEOGCS"))));
    const auto metres = Disagreement("ESRI", row.code, *base);
    if (!metres) {
      // Left to the list below, which allows exactly the two known codes.
      untransformable.push_back(row.code);
    } else if (row.code != kReusedByEsri) {
      EXPECT_LT(*metres, 1) << row.code;
    }
  }
  // Hotine's two-point oblique Mercators: PROJ refuses a line that starts on the equator.
  EXPECT_THAT(untransformable, testing::ElementsAre(53025, 54025));
}

// From EPSG's worked examples, for the systems that the sweeps cannot check.
TEST(KnownPoints, KrovakCountsSouthThenWest) {
  // Degrees, minutes and seconds are added up as fractions: 34.516439 and 50.209012. The 60.0
  // matters, as 30 / 60 in integers would be 0.
  const DPoint ferro{34 + 30 / 60.0 + 59.179 / 3600, 50 + 12 / 60.0 + 32.442 / 3600};
  EXPECT_THAT(Transformed(4818, 2065, ferro), IsNear({1050538.63, 568991.00}, 0.1));
}

TEST(KnownPoints, BelgeLambertKeepsItsOldCode) {
  // This is the code that the ESRI sweep leaves out of its comparison, so a known point checks it
  // instead. The input is about 5.807370 and 50.679573 degrees.
  const DPoint point{5 + 48 / 60.0 + 26.533 / 3600, 50 + 40 / 60.0 + 46.461 / 3600};
  EXPECT_THAT(Transformed(4313, 103300, point), IsNear({251763.20, 153034.13}, 0.1));
}

}  // namespace
}  // namespace orvane::test
