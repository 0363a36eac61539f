/*
 * Describes a geometric shape as a COM automation interface whose parts are IPoints objects. The
 * struct sets the binary layout, kMembers<ICShape> the numbers and names for late-bound calls, and
 * kShapeClass connects both to the class that clients create. Seventeen table entries stand for
 * twenty functions, since ShapeType, Part and ShapeData can also be written.
 */
#pragma once

#include "typelib/points.h"

namespace orvane {

/// A point, a multipoint, a line or a polygon of any number of parts.
struct ICShape : IDispatch {
  static constexpr std::u16string_view kName = u"ICShape";
  static constexpr IID kIid = Guid("{13DF32C9-3CEA-4896-9B0D-BE2ABCC0C867}");

  virtual HRESULT get_ShapeType(ShapeType* type) = 0;
  virtual HRESULT put_ShapeType(ShapeType type) = 0;
  virtual HRESULT get_PointCount(LONG* count) = 0;
  virtual HRESULT get_Extent(IRectangle** extent) = 0;
  virtual HRESULT get_PartCount(LONG* count) = 0;
  // An interface pointer that is returned carries a reference, which the caller has to release.
  virtual HRESULT get_Part(LONG index, IPoints** part) = 0;
  // A putref accessor takes an object by reference, which Visual Basic writes with Set. That is
  // why the table lists Part as a RefProperty and not as a Property.
  virtual HRESULT putref_Part(LONG index, IPoints* part) = 0;
  virtual HRESULT AddPart(IPoints* part, VARIANT_BOOL* result) = 0;
  virtual HRESULT RemovePart(LONG index) = 0;
  virtual HRESULT Clear() = 0;
  // Typed as plain IDispatch, so the compiler accepts an object of any automation class here; what
  // it is can only be found out at run time.
  virtual HRESULT Contains(IDispatch* shape, VARIANT_BOOL* result) = 0;
  virtual HRESULT Intersects(IDispatch* shape, VARIANT_BOOL* result) = 0;
  virtual HRESULT Clone(ICShape** clone) = 0;
  virtual HRESULT get_ShapeData(VARIANT* data) = 0;
  virtual HRESULT put_ShapeData(VARIANT data) = 0;
  virtual HRESULT MakeCircle(double x, double y, double radius) = 0;
  // Four doubles in the order left, top, right, bottom: swapped arguments still compile.
  virtual HRESULT MakeRectangle(double left, double top, double right, double bottom) = 0;
  virtual HRESULT get_Area(double* area) = 0;
  virtual HRESULT get_Length(double* length) = 0;
  virtual HRESULT get_Centroid(IPoint** centroid) = 0;
};

template <>
inline constexpr auto kMembers<ICShape> = std::array{
    Property<&ICShape::get_ShapeType, &ICShape::put_ShapeType>(1, u"ShapeType"),
    Property<&ICShape::get_PointCount>(2, u"PointCount"),
    Property<&ICShape::get_Extent>(3, u"Extent"),
    Property<&ICShape::get_PartCount>(4, u"PartCount"),
    RefProperty<&ICShape::get_Part, &ICShape::putref_Part>(5, u"Part"),
    Method<&ICShape::AddPart>(6, u"AddPart"),
    Method<&ICShape::RemovePart>(7, u"RemovePart"),
    Method<&ICShape::Clear>(8, u"Clear"),
    Method<&ICShape::Contains>(9, u"Contains"),
    Method<&ICShape::Intersects>(10, u"Intersects"),
    Method<&ICShape::Clone>(11, u"Clone"),
    Property<&ICShape::get_ShapeData, &ICShape::put_ShapeData>(12, u"ShapeData"),
    Method<&ICShape::MakeCircle>(13, u"MakeCircle"),
    Method<&ICShape::MakeRectangle>(14, u"MakeRectangle"),
    Property<&ICShape::get_Area>(15, u"Area"),
    Property<&ICShape::get_Length>(16, u"Length"),
    Property<&ICShape::get_Centroid>(17, u"Centroid"),
};

inline constexpr CLSID CLSID_Shape = Guid("{F9BE3FF8-C139-400B-9DCE-17D1BB84208D}");
inline constexpr ClassInfo kShapeClass{"Shape", "Shape Object", CLSID_Shape,
                                       &type_info_of<ICShape>};

}  // namespace orvane
