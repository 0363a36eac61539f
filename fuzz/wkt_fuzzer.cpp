// The text of a coordinate system: parsed, and used to transform to it and from it.

#include "fuzz/client.h"
#include "fuzz/fuzzer.h"
#include "typelib/coord_system_code.h"

namespace orvane::fuzz {
namespace {

// Departs from the plain case in three ways: a shift of seven values in TOWGS84, a prime meridian
// away from Greenwich, and angles in grads, pi / 200 or about 0.0157079 radians each.
const std::string kParis =
    R"(GEOGCS["NTF",DATUM["NTF",SPHEROID["Clarke",6378249.2,293.466],TOWGS84[-168,-60,320,1,2,3,4]])"
    R"(,PRIMEM["Paris",2.337],UNIT["Grad",0.0157079],AUTHORITY["EPSG","4807"]])";
// Has no TOWGS84, so the text gives no shift for its datum beyond the datum's name.
const std::string kAmerica =
    R"(GEOGCS["g",DATUM["D_North_American_1983",SPHEROID["GRS",6378137,298.257222101]])"
    R"(,PRIMEM["Greenwich",0],UNIT["Degree",0.0174532925199433]])";

// One parameter list serves all the projections, so many of them meet parameters they have no use
// for, as Mercator does with the azimuth.
std::string Projected(const std::string& geographic, const std::string& projection) {
  return R"(PROJCS["p",)" + geographic + R"(,PROJECTION[")" + projection +
         R"("],PARAMETER["central_meridian",9],PARAMETER["latitude_of_origin",40])"
         R"(,PARAMETER["standard_parallel_1",30],PARAMETER["scale_factor",0.9996])"
         R"(,PARAMETER["azimuth",20],PARAMETER["false_easting",500000],UNIT["Metre",1]])";
}

ComPtr<ICoordSystem> NewSystem(CoordSystemCode code) {
  const auto system = Create<ICoordSystem>(CLSID_CoordSystem);
  EXPECT_EQ(system->put_Code(code), S_OK);
  return system;
}

// The target system is the one called, and the source is its argument. If the first step yields no
// shape, the way back is skipped. The line is made once and shared by all inputs, so it must not
// be changed here.
void TransformThereAndBack(const ComPtr<ICoordSystem>& from, const ComPtr<ICoordSystem>& to) {
  static const auto line = NewShape(mcLineShape, SampleShapes(mcLineShape).front());
  ComPtr<ICShape> there, back;
  to->TransformShape(from.get(), line.get(), there.Receive());
  if (there) from->TransformShape(to.get(), there.get(), back.Receive());
}

}  // namespace

std::vector<std::string> Seeds() {
  std::vector<std::string> seeds = {kParis, kAmerica, Projected(kParis, "Lambert_Conformal_Conic")};
  for (const char* projection :
       {"Albers", "Bonne", "Hotine_Oblique_Mercator", "Krovak", "Mercator", "Orthographic",
        "Polar_Stereographic", "Robinson", "Transverse_Mercator", "Two_Point_Equidistant"}) {
    seeds.push_back(Projected(kAmerica, projection));
  }
  return seeds;
}

void Fuzz(std::string_view input) {
  static const auto degrees = NewSystem(mcGCS_WGS1984);
  static const std::string path = WriteSampleShapefile("lines", mcLineShape);
  const auto system = Create<ICoordSystem>(CLSID_CoordSystem);
  // Text that does not load ends the run here.
  if (!Get(system, &ICoordSystem::LoadFromFile, Text(WriteScratch("system.prj", input)))) return;
  TransformThereAndBack(degrees, system);

  const auto map = NewMap();
  // The map takes the fuzzed system and the layer plain degrees, so drawing has to project between
  // them. Both are set before ZoomFull, so that the full extent and the scale are worked out with
  // the fuzzed system in place.
  map->putref_CoordinateSystem(system.get());
  AddLayer(map, path)->putref_CoordinateSystem(degrees.get());
  map->ZoomFull();
  double scale = 0;
  map->get_MapScale(&scale);
  Draw(map);
}

}  // namespace orvane::fuzz
