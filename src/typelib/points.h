#pragma once

#include "typelib/enumerations.h"
#include "typelib/rectangle.h"

namespace orvane {

/// A list of points, read as its shape type says: a part of a shape, or a shape of one part.
struct IPoints : IDispatch {
  static constexpr std::u16string_view kName = u"IPoints";
  static constexpr IID kIid = Guid("{6A5AF773-B40F-49E6-AE0D-B0A2C7BB2329}");

  virtual HRESULT get_Extent(IRectangle** extent) = 0;
  virtual HRESULT get_Count(LONG* count) = 0;
  virtual HRESULT get_ShapeType(ShapeType* type) = 0;
  virtual HRESULT put_ShapeType(ShapeType type) = 0;
  virtual HRESULT get_Point(LONG index, IPoint** point) = 0;
  virtual HRESULT putref_Point(LONG index, IPoint* point) = 0;
  virtual HRESULT AddPoint(double x, double y) = 0;
  virtual HRESULT RemovePoint(LONG index) = 0;
  virtual HRESULT Clear() = 0;
  virtual HRESULT Intersects(IDispatch* shape, VARIANT_BOOL* result) = 0;
  virtual HRESULT Contains(IDispatch* shape, VARIANT_BOOL* result) = 0;
  virtual HRESULT Clone(IPoints** clone) = 0;
  virtual HRESULT get_Area(double* area) = 0;
  virtual HRESULT get_Length(double* length) = 0;
  virtual HRESULT get_Centroid(IPoint** centroid) = 0;
};

template <>
inline constexpr auto kMembers<IPoints> = std::array{
    Property<&IPoints::get_Extent>(1, u"Extent"),
    Property<&IPoints::get_Count>(2, u"Count"),
    Property<&IPoints::get_ShapeType, &IPoints::put_ShapeType>(3, u"ShapeType"),
    RefProperty<&IPoints::get_Point, &IPoints::putref_Point>(4, u"Point"),
    Method<&IPoints::AddPoint>(5, u"AddPoint"),
    Method<&IPoints::RemovePoint>(6, u"RemovePoint"),
    Method<&IPoints::Clear>(7, u"Clear"),
    Method<&IPoints::Intersects>(8, u"Intersects"),
    Method<&IPoints::Contains>(9, u"Contains"),
    Method<&IPoints::Clone>(10, u"Clone"),
    Property<&IPoints::get_Area>(11, u"Area"),
    Property<&IPoints::get_Length>(12, u"Length"),
    Property<&IPoints::get_Centroid>(13, u"Centroid"),
};

inline constexpr CLSID CLSID_Points = Guid("{4B324B1A-4520-46A0-894B-423AA55B0FC3}");
inline constexpr ClassInfo kPointsClass{"Points", "Points Object", CLSID_Points,
                                        &type_info_of<IPoints>};

}  // namespace orvane
