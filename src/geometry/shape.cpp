/*
 * Keeps a shape in one of two states: attached to a geometry that it leaves unchanged, or holding
 * parts of its own that can be edited. Setting shape data attaches the decoded record. Work on
 * single parts goes through `WithParts`, which first turns an attached geometry into own parts.
 */
#include "geometry/shape.h"

#include <array>
#include <cmath>

#include "geometry/shape_data.h"

namespace orvane {
namespace {

constexpr int kCirclePoints = 360;

/// Open and counter-clockwise, from the bottom. Stored circles were made with this short pi.
std::array<DPoint, kCirclePoints> CircleRing(DPoint center, double radius) {
  constexpr double kPi = 3.14159265;
  std::array<DPoint, kCirclePoints> ring;
  double angle = kPi * 1.5;
  for (DPoint& point : ring) {
    point = {center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)};
    angle += kPi * 2 / kCirclePoints;
  }
  return ring;
}

}  // namespace

HRESULT CShape::WithParts(const auto& body) {
  return Guard(E_OUTOFMEMORY, [&] {
    // The attachment is dropped only after the copy is complete, so an exception while copying
    // leaves the shape attached as before.
    if (attached_) CopyPartsOf(*attached_);
    attached_ = nullptr;
    return body();
  });
}

HRESULT CShape::put_ShapeType(ShapeType type) {
  return IsValidShapeType(type) ? WithParts([&] { own_.type = type; }) : S_OK;
}

HRESULT CShape::get_PartCount(LONG* count) { return Return(count, GetGeometry().GetPartCount()); }

HRESULT CShape::get_Part(LONG index, IPoints** part) {
  if (!part) return E_POINTER;
  // The caller receives a `CPoints` object of this shape, so even reading a part ends the
  // attachment.
  return WithParts([&] {
    return IsValidIndex(index, own_.parts) ? Return(part, own_.parts[index]) : E_INVALIDARG;
  });
}

HRESULT CShape::putref_Part(LONG index, IPoints* part) {
  const auto points = QueryImplementation<CPoints>(part);
  // Refused before `WithParts`, so an unsuitable object does not cost the shape its attachment.
  if (!points) return E_INVALIDARG;
  return WithParts([&] {
    return IsValidIndex(index, own_.parts) ? Assign(own_.parts[index], points) : E_INVALIDARG;
  });
}

HRESULT CShape::AddPart(IPoints* part, VARIANT_BOOL* result) {
  if (!result) return E_POINTER;
  *result = VARIANT_FALSE;
  const auto points = QueryImplementation<CPoints>(part);
  if (!points) return E_INVALIDARG;
  return WithParts([&] {
    own_.parts.push_back(points);
    *result = VARIANT_TRUE;
  });
}

HRESULT CShape::RemovePart(LONG index) {
  return WithParts([&] {
    if (IsValidIndex(index, own_.parts)) own_.parts.erase(own_.parts.begin() + index);
  });
}

HRESULT CShape::Clear() {
  // The type is kept: only the parts and the attachment go.
  own_.parts.clear();
  attached_ = nullptr;
  return S_OK;
}

HRESULT CShape::Clone(ICShape** clone) {
  return ReturnMade(clone, [&] { return CreateShapeFromGeometry(GetGeometry()); });
}

HRESULT CShape::get_ShapeData(VARIANT* data) {
  if (!data) return E_POINTER;
  *data = EncodeShapeData(GetGeometry()).Detach();
  return S_OK;
}

HRESULT CShape::put_ShapeData(VARIANT data) {
  // Data that does not decode leaves the shape as it was, and the call still succeeds.
  if (const auto record = DecodeShapeData(data)) AttachGeometry(record);
  return S_OK;
}

HRESULT CShape::MakeCircle(double x, double y, double radius) {
  return MakePolygon(CircleRing({x, y}, radius));
}

HRESULT CShape::MakeRectangle(double left, double top, double right, double bottom) {
  return MakePolygon(DRect{left, top, right, bottom}.ToRing());
}

void CShape::AttachGeometry(ComPtr<IGeometry> geometry) {
  // Noted here because `Clear` drops the geometry but keeps this type. It must be read before the
  // pointer is moved away. Own parts from earlier may remain until `CopyPartsOf` replaces them.
  own_.type = geometry->GetShapeType();
  attached_ = std::move(geometry);
}

void CShape::CopyPartsOf(const IGeometry& geometry) {
  const ShapeType type = geometry.GetShapeType();
  // Collected apart and moved in at the end, so an exception midway leaves the type and parts
  // untouched.
  CInterfaceArray<CPoints> parts;
  geometry.ForEachPart(
      [&](std::span<const DPoint> part) { parts.push_back(MakeRef<CPoints>(type, part)); });
  own_.type = type;
  own_.parts = std::move(parts);
}

HRESULT CShape::MakePolygon(std::span<const DPoint> ring) {
  // Clearing first spares `WithParts` the copy of an attached geometry that is about to be
  // replaced, and leaves the new ring as the only part.
  Clear();
  return WithParts([&] {
    own_.parts.push_back(MakeRef<CPoints>(mcPolygonShape, ring));
    own_.type = mcPolygonShape;
  });
}

ComPtr<CShape> CreateShapeFromGeometry(const IGeometry& geometry) {
  auto shape = MakeRef<CShape>();
  shape->CopyPartsOf(geometry);
  return shape;
}

}  // namespace orvane
