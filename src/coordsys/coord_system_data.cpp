#include "coordsys/coord_system_data.h"

#include <algorithm>

#include "coordsys/epsg_import.h"
#include "coordsys/proj4_transformer.h"
#include "geometry/point_set_geometry.h"
#include "platform/com/guard.h"

namespace orvane {

CCoordSystemData::CCoordSystemData() = default;
CCoordSystemData::~CCoordSystemData() = default;

bool CCoordSystemData::Redefine(auto import) {
  const LONG previous_code = GetCode();
  if (import()) {
    transformer_ = nullptr;
    return true;
  }
  if (previous_code > 0) ImportFromEpsg(definition_, previous_code);
  return false;
}

bool CCoordSystemData::SetFromCode(LONG code) {
  return Redefine([&] { return ImportFromEpsg(definition_, code); });
}

bool CCoordSystemData::SetFromWkt(std::string_view text) {
  return Redefine([&] { return definition_.FromWkt(text); });
}

bool CCoordSystemData::LoadFromFile(std::string_view path) {
  return Redefine([&] { return definition_.LoadPrjFile(path); });
}

LONG CCoordSystemData::GetCode() const {
  return IsProjected() ? definition_.projected_code : definition_.geographic_code;
}

MeasureUnit CCoordSystemData::GetUnit() const {
  return MeasureUnit{IsProjected() ? definition_.linear_unit_code : definition_.angular_unit_code};
}

CProj4Transformer* CCoordSystemData::GetTransformer() {
  if (IsLocal()) return nullptr;
  if (!transformer_) {
    auto transformer = MakeRef<CProj4Transformer>();
    if (transformer->Init(*definition_.ExportToProj4())) transformer_ = transformer;
  }
  return transformer_.get();
}

ComPtr<CCoordSystemData> CreateCoordSystemDataFromFile(std::string_view path) {
  return TryOr(nullptr, [&] {
    auto system = MakeRef<CCoordSystemData>();
    return system->LoadFromFile(path) ? system : nullptr;
  });
}

bool IsSameCoordSystem(const CCoordSystemData* a, const CCoordSystemData* b) {
  return a == b || (a && b && a->GetCode() != 0 && a->GetCode() == b->GetCode());
}

std::optional<CCoordTransform> PrepareTransform(CCoordSystemData* source,
                                                CCoordSystemData* target) {
  if (!source || !target || source->IsLocal() || target->IsLocal()) return std::nullopt;
  if (IsSameCoordSystem(source, target)) return std::nullopt;
  CProj4Transformer* from = source->GetTransformer();
  CProj4Transformer* to = target->GetTransformer();
  if (!from || !to) return std::nullopt;
  std::optional<CCoordTransform> transform = CCoordTransform::Create(*from, *to);
  if (transform && transform->IsIdentity()) return std::nullopt;
  return transform;
}

DPoint TransformPointBetween(CCoordSystemData* source, CCoordSystemData* target, DPoint point) {
  const std::optional<CCoordTransform> transform = PrepareTransform(source, target);
  return transform ? transform->Transform(point).value_or(point) : point;
}

DRect TransformRectBetween(CCoordSystemData* source, CCoordSystemData* target, const DRect& rect) {
  const std::optional<CCoordTransform> transform = PrepareTransform(source, target);
  return transform ? transform->TransformExtent(rect).value_or(rect) : rect;
}

ComPtr<IGeometry> TransformShapeBetween(CCoordSystemData* source, CCoordSystemData* target,
                                        const IGeometry& shape) {
  auto copy = MakeRef<CPointSetGeometry>(shape);
  const std::optional<CCoordTransform> transform = PrepareTransform(source, target);
  if (!transform) return copy;
  DRect extent;
  for (UINT part = 0; part < copy->GetPartCount(); ++part) {
    const std::span<DPoint> points = copy->MutablePart(part);
    if (!transform->Transform(points)) {
      std::ranges::copy(shape.Part(part), points.begin());
      return copy;
    }
    extent.Union(FiniteExtent(points));
  }
  copy->SetExtent(&extent);
  return copy;
}

}  // namespace orvane
