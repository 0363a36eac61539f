#pragma once

#include "geometry/measured_object.h"
#include "geometry/parts_geometry.h"
#include "platform/com/contained.h"
#include "typelib/shape.h"

namespace orvane {

/// A shape either shows an attached geometry, such as a record, without copying it, or owns its
/// parts as `Points` objects. Whatever edits it first turns the one into the other.
class CShape final : public CMeasuredObject<kShapeClass, ICShape> {
 public:
  CShape() = default;

  /// A shape that shows a geometry, which nobody else is to refill.
  explicit CShape(ComPtr<IGeometry> geometry) { AttachGeometry(std::move(geometry)); }

  IGeometry& GetGeometry() override { return attached_ ? *attached_ : own_; }

  HRESULT get_ShapeType(ShapeType* type) override { return Return(type, own_.type); }
  HRESULT put_ShapeType(ShapeType type) override;
  HRESULT get_PointCount(LONG* count) override { return Return(count, GetGeometry().PointCount()); }
  HRESULT get_PartCount(LONG* count) override;
  HRESULT get_Part(LONG index, IPoints** part) override;
  HRESULT putref_Part(LONG index, IPoints* part) override;
  HRESULT AddPart(IPoints* part, VARIANT_BOOL* result) override;
  HRESULT RemovePart(LONG index) override;
  HRESULT Clear() override;
  HRESULT Clone(ICShape** clone) override;
  HRESULT get_ShapeData(VARIANT* data) override;
  HRESULT put_ShapeData(VARIANT data) override;
  HRESULT MakeCircle(double x, double y, double radius) override;
  HRESULT MakeRectangle(double left, double top, double right, double bottom) override;

 private:
  friend ComPtr<CShape> CreateShapeFromGeometry(const IGeometry& geometry);

  void AttachGeometry(ComPtr<IGeometry> geometry);
  void CopyPartsOf(const IGeometry& geometry);
  HRESULT MakePolygon(std::span<const DPoint> ring);

  /// Turns an attached geometry into parts, then runs the body of a member that needs those.
  HRESULT WithParts(const auto& body);

  Contained<CPartsGeometry> own_{*this};
  ComPtr<IGeometry> attached_;
};

/// A new shape that owns a copy of the geometry.
ComPtr<CShape> CreateShapeFromGeometry(const IGeometry& geometry);

}  // namespace orvane
