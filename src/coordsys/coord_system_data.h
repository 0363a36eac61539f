#pragma once

#include <optional>
#include <string_view>

#include "coordsys/coord_sys_def.h"
#include "coordsys/coord_transform.h"
#include "geometry/geometry.h"
#include "server/ref_counted.h"
#include "typelib/enumerations.h"

namespace orvane {

/// A coordinate system, shared by maps, layers, data sources and `CoordSystem` objects. Defining
/// one is cheap: PROJ is not touched until a transformation needs it.
class CCoordSystemData final : public CRefCounted<> {
 public:
  /// Undefined: geographic, local, and without a code.
  CCoordSystemData();
  ~CCoordSystemData() override;

  /// When one of these fails, a system that had a code is that of the code again.
  bool SetFromCode(LONG code);
  bool SetFromWkt(std::string_view text);
  bool LoadFromFile(std::string_view path);

  /// 0 when the definition carries none.
  LONG GetCode() const;

  MeasureUnit GetUnit() const;
  bool IsProjected() const { return definition_.IsProjected(); }
  bool IsGeographic() const { return definition_.IsGeographic(); }

  /// True while there is no usable definition. A local system is never transformed.
  bool IsLocal() const { return definition_.is_local; }

  /// Made on first use. Null for a local system, and for one that PROJ refuses.
  CProj4Transformer* GetTransformer();

 private:
  bool Redefine(auto import);

  CCoordSysDef definition_;
  ComPtr<CProj4Transformer> transformer_;
};

/// The system of a ".prj" or ".tpj" file; null when that is missing or of no use. Never throws.
ComPtr<CCoordSystemData> CreateCoordSystemDataFromFile(std::string_view path);

// Either system may be null in what follows.

/// One object, or two with the same code. Two without a code are never the same.
bool IsSameCoordSystem(const CCoordSystemData* a, const CCoordSystemData* b);

/// The transformation to apply to many points. None when coordinates are to be taken as they are:
/// the systems are equivalent, or one of them is missing, local or refused by PROJ.
std::optional<CCoordTransform> PrepareTransform(CCoordSystemData* source, CCoordSystemData* target);

/// What cannot be transformed comes back as it was.
DPoint TransformPointBetween(CCoordSystemData* source, CCoordSystemData* target, DPoint point);
DRect TransformRectBetween(CCoordSystemData* source, CCoordSystemData* target, const DRect& rect);

/// A transformed copy. When a part fails, that part, the later ones and the extent are as they
/// were.
ComPtr<IGeometry> TransformShapeBetween(CCoordSystemData* source, CCoordSystemData* target,
                                        const IGeometry& shape);

}  // namespace orvane
