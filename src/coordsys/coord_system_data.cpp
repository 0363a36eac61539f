/*
 * Keeps a coordinate system's definition together with a PROJ transformer that is built from it on
 * demand, and moves points, rectangles and shapes between two such systems. The three setters go
 * through Redefine, which drops the cached transformer once the definition has changed. The
 * transforming functions all ask PrepareTransform first, and an empty answer from it means that
 * coordinates pass through unchanged.
 */
#include "coordsys/coord_system_data.h"

#include <algorithm>

#include "coordsys/epsg_import.h"
#include "coordsys/proj4_transformer.h"
#include "geometry/point_set_geometry.h"
#include "platform/com/guard.h"

namespace orvane {

// Defined here, where CProj4Transformer is a complete type; the header only forward-declares it,
// and the ComPtr member has to release it.
CCoordSystemData::CCoordSystemData() = default;
CCoordSystemData::~CCoordSystemData() = default;

bool CCoordSystemData::Redefine(auto import) {
  // Read before the import runs, because a failing import may already have overwritten the
  // definition that holds the code.
  const LONG previous_code = GetCode();
  if (import()) {
    // The cached transformer belongs to the old definition. GetTransformer builds the next one
    // when it is first needed.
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
  // A projected system without a code of its own gives 0, even when its geographic base has one,
  // so that it is not mistaken for that base.
  return IsProjected() ? definition_.projected_code : definition_.geographic_code;
}

MeasureUnit CCoordSystemData::GetUnit() const {
  return MeasureUnit{IsProjected() ? definition_.linear_unit_code : definition_.angular_unit_code};
}

CProj4Transformer* CCoordSystemData::GetTransformer() {
  if (IsLocal()) return nullptr;
  if (!transformer_) {
    auto transformer = MakeRef<CProj4Transformer>();
    // Kept only after Init succeeds, so a system that PROJ refuses is tried again at each call.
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
  // Tested before the transformers are fetched, so that equal codes cost no PROJ initialisation.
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

namespace {

/// Whether a polygon's rings are to be reversed so that outer rings keep turning clockwise and
/// holes counter-clockwise: where the transformation mirrors the plane. Its determinant keeps its
/// sign over the domain, so the first vertices at which it can be told tell it, over steps of a
/// thousandth of the first ring's size but not below what the coordinates' digits resolve.
bool MirrorsRings(const CCoordTransform& transform, const IGeometry& shape) {
  constexpr UINT kTries = 8;
  if (shape.GetShapeType() != mcPolygonShape) return false;
  const DRect extent = FiniteExtent(shape.Part(0));
  const double size = extent.IsEmpty() ? 0 : std::max(extent.Width(), extent.Height());
  UINT tried = 0;
  for (UINT part = 0; part < shape.GetPartCount(); ++part) {
    for (const DPoint point : shape.Part(part)) {
      if (!IsFinite(point)) continue;
      // For a ring 2 m across at x = 5,000,000, a thousandth of the size is 0.002, but digits is
      // 0.005, and the larger one becomes the step.
      const double digits = 1e-9 * std::max({1.0, std::abs(point.x), std::abs(point.y)});
      if (const auto mirrors = transform.MirrorsAt(point, std::max(size * 1e-3, digits))) {
        return *mirrors;
      }
      // Only finite vertices that gave no answer count here. After eight of them the rings are
      // left as they are.
      if (++tried == kTries) return false;
    }
  }
  return false;
}

}  // namespace

ComPtr<IGeometry> TransformShapeBetween(CCoordSystemData* source, CCoordSystemData* target,
                                        const IGeometry& shape) {
  auto copy = MakeRef<CPointSetGeometry>(shape);
  const std::optional<CCoordTransform> transform = PrepareTransform(source, target);
  if (!transform) return copy;
  const bool mirrors = MirrorsRings(*transform, shape);
  DRect extent;
  for (UINT part = 0; part < copy->GetPartCount(); ++part) {
    const std::span<DPoint> points = copy->MutablePart(part);
    if (!transform->Transform(points)) {
      // A failed Transform leaves the points undefined, so the part is written again from the
      // untouched original. Parts before it stay transformed.
      std::ranges::copy(shape.Part(part), points.begin());
      return copy;
    }
    if (mirrors) std::ranges::reverse(points);
    extent.Union(FiniteExtent(points));
  }
  copy->SetExtent(&extent);
  return copy;
}

}  // namespace orvane
