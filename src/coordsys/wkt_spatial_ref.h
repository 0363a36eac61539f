#pragma once

#include <optional>
#include <string_view>

#include "coordsys/coord_sys_def.h"
#include "coordsys/wkt_node.h"

namespace orvane {

/// What a well-known text of the OGC or the ESRI dialect says of its coordinate system. What it
/// leaves out is that of WGS 84, in degrees and metres; a code that it does not give is 0.
class CWktSpatialRef {
 public:
  explicit CWktSpatialRef(CWktNode root);

  bool IsLocal() const { return root_.Is("LOCAL_CS"); }
  bool Has(std::string_view keyword) const { return root_.GetNode(keyword) != nullptr; }

  /// `kNone` too for a name that we do not know.
  Projection GetProjectionCode() const;

  /// Whether an oblique Mercator counts its false origin from its natural origin.
  bool IsFalseOriginNatural() const;

  /// The directions of x and y as `CCoordSysDef::axes` has them; none for axes that we cannot
  /// give.
  std::optional<std::string_view> GetAxes() const;

  /// GDAL's PROJ string says that the datum is to be taken as it is, as web maps take it.
  bool HasNullGrids() const;

  /// In the system's own units.
  std::optional<double> GetParameterBySlot(Slot slot) const;

  double GetSemiMajor() const;
  double GetInvFlattening() const;
  LONG GetDatumCode() const;
  LONG GetDatumAuthorityCode() const;
  std::string_view GetDatumName() const;
  /// A semi-major axis, and a flattening of a sphere or of an ellipsoid that has a semi-minor axis.
  bool HasSoundSpheroid() const;
  std::optional<DatumShift> GetTOWGS84() const;

  double GetPrimeMeridian() const;
  LONG GetPrimeMeridianCode() const;

  /// Metres and radians per unit; a degree where the text gives no angular unit.
  double GetLinearUnits() const;
  double GetAngularUnits() const;
  LONG GetLinearUnitCode() const;
  LONG GetAngularUnitCode() const;

  LONG GetGeogCSCode() const { return GetAuthorityCode("GEOGCS"); }
  LONG GetProjCSCode() const { return GetAuthorityCode("PROJCS"); }

 private:
  std::string_view GetName(std::string_view keyword) const;
  std::optional<std::string_view> GetProjExtension() const;
  std::optional<std::string_view> GetKrovakAxes() const;
  const CWktNode* GetAttrNode(std::string_view keyword, size_t least_children) const;
  const CWktNode* GetChildOf(std::string_view keyword, std::string_view child) const;
  LONG GetAuthorityCode(std::string_view keyword) const;
  LONG GetUnitCode(std::string_view keyword, LONG fallback) const;
  std::optional<double> GetProjParmByName(std::string_view name) const;
  bool IsOneParallelCone() const;

  CWktNode root_;
};

}  // namespace orvane
