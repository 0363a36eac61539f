// CCoordSysDef::FromWkt and CCoordSysDef::LoadPrjFile.

#include <string>
#include <utility>
#include <vector>

#include "coordsys/coord_sys_def.h"
#include "coordsys/epsg_import.h"
#include "coordsys/epsg_tables.h"
#include "coordsys/wkt_spatial_ref.h"
#include "platform/com/guard.h"
#include "platform/system/byte_reader.h"
#include "platform/system/code_page.h"
#include "platform/system/lru_cache.h"
#include "server/file.h"

namespace orvane {
namespace {

/// A projected system whose projection we do not know must not pass for a geographic one. Nor
/// may one pass whose axes we cannot give, or whose scale PROJ would refuse.
bool IsUsable(const CWktSpatialRef& wkt) {
  if (wkt.IsLocal() || !wkt.HasSoundSpheroid()) return false;
  if (!wkt.Has("PROJCS")) return wkt.Has("GEOGCS");
  const std::optional<double> scale = wkt.GetParameterBySlot(Slot::kScaleFactor);
  const bool refused_scale = scale && !(*scale > 0);
  return wkt.GetProjectionCode() != Projection::kNone && wkt.GetAxes() && !refused_scale;
}

CCoordSysDef ReadDefinition(const CWktSpatialRef& wkt) {
  CCoordSysDef record;
  record.is_local = false;
  record.geographic_code = wkt.GetGeogCSCode();
  record.datum_code = wkt.GetDatumCode();
  record.prime_meridian_code = wkt.GetPrimeMeridianCode();
  record.prime_meridian = wkt.GetPrimeMeridian();
  record.semi_major = wkt.GetSemiMajor();
  record.inverse_flattening = wkt.GetInvFlattening();
  record.shift = wkt.GetTOWGS84();
  record.angular_unit_code = wkt.GetAngularUnitCode();
  record.angular_unit = wkt.GetAngularUnits();
  record.projected_code = wkt.GetProjCSCode();
  record.linear_unit_code = wkt.GetLinearUnitCode();
  record.linear_unit = wkt.GetLinearUnits();
  record.projection = wkt.GetProjectionCode();
  record.false_origin_is_natural = wkt.IsFalseOriginNatural();
  record.axes = wkt.GetAxes().value_or("en");
  for (int i = 0; i < kSlotCount; ++i)
    record.StoreParameter(Slot{i}, wkt.GetParameterBySlot(Slot{i}));
  // Web maps take latitudes on any datum for those of WGS 84, whatever shift the text gives.
  if (wkt.HasNullGrids()) {
    record.shift.reset();
    return record;
  }
  // A datum that PROJ has no name for, and that the text gives no shift, is known by its code or
  // its name, as EPSG and ESRI give them.
  if (record.datum_code == 0 && !record.shift) {
    const LONG datum = wkt.GetDatumAuthorityCode();
    const std::vector<LONG> datums =
        datum ? std::vector{datum} : FindDatumCodes(wkt.GetDatumName());
    record.shift = FindDatumShift(datums, record);
  }
  return record;
}

/// The definitions of the texts read last. A server reads the same few coordinate files for every
/// request, and each takes far longer to parse and to look up in the tables than to find here. A
/// definition depends on its text alone, so a kept one is the one that reading it would give.
class CDefinitionCache {
 public:
  static CDefinitionCache& Get() {
    static CDefinitionCache cache;
    return cache;
  }

  std::optional<CCoordSysDef> Find(std::string_view text) {
    if (text.size() > kLongestText) return std::nullopt;
    return definitions_.Find(std::string(text));
  }

  void Insert(std::string_view text, const CCoordSysDef& definition) {
    if (text.size() > kLongestText) return;
    definitions_.Insert(std::string(text), definition, 2 * text.size() + sizeof definition);
  }

 private:
  static constexpr std::size_t kLongestText = 16 << 10;
  static constexpr std::size_t kByteLimit = 1 << 20;

  SharedLruCache<std::string, CCoordSysDef> definitions_{kByteLimit};
};

}  // namespace

bool CCoordSysDef::FromWkt(std::string_view text) {
  Reset();
  if (text.starts_with(kUtf8Mark)) text.remove_prefix(kUtf8Mark.size());
  text = text.substr(0, text.find('\0'));
  return TryOr(false, [&] {
    if (std::optional<CCoordSysDef> known = CDefinitionCache::Get().Find(text)) {
      *this = *known;
      return true;
    }
    std::optional<CWktNode> root = CWktNode::ImportFromWkt(text);
    if (!root) return false;
    const CWktSpatialRef wkt(std::move(*root));
    if (IsUsable(wkt)) *this = ReadDefinition(wkt);
    if (!is_local) CDefinitionCache::Get().Insert(text, *this);
    return !is_local;
  });
}

bool CCoordSysDef::LoadPrjFile(std::string_view path) {
  return TryOr(false, [&] { return FromWkt(AsText(CFile::Open(path).ReadAll())); });
}

}  // namespace orvane
