#pragma once

#include "typelib/point.h"

namespace orvane {

/// An extent in map units, y growing upwards. Its sides are stored as they are given.
struct IRectangle : IDispatch {
  static constexpr std::u16string_view kName = u"IRectangle";
  static constexpr IID kIid = Guid("{5C2EA2BB-4F5D-11D4-A1CF-C1BD8A54860E}");

  virtual HRESULT get_Top(double* top) = 0;
  virtual HRESULT put_Top(double top) = 0;
  virtual HRESULT get_Left(double* left) = 0;
  virtual HRESULT put_Left(double left) = 0;
  virtual HRESULT get_Bottom(double* bottom) = 0;
  virtual HRESULT put_Bottom(double bottom) = 0;
  virtual HRESULT get_Right(double* right) = 0;
  virtual HRESULT put_Right(double right) = 0;
  virtual HRESULT Scale(double factor) = 0;
  virtual HRESULT get_Width(double* width) = 0;
  virtual HRESULT get_Height(double* height) = 0;
  virtual HRESULT get_Center(IPoint** center) = 0;
  virtual HRESULT IsPointIn(IPoint* point, VARIANT_BOOL* result) = 0;
  virtual HRESULT Inflate(double cx, double cy) = 0;
  virtual HRESULT Deflate(double cx, double cy) = 0;
  virtual HRESULT Union(IPoint* point) = 0;
  virtual HRESULT Offset(double cx, double cy) = 0;
  virtual HRESULT UnionRectangle(IRectangle* rectangle) = 0;
};

template <>
inline constexpr auto kMembers<IRectangle> = std::array{
    Property<&IRectangle::get_Top, &IRectangle::put_Top>(1, u"Top"),
    Property<&IRectangle::get_Left, &IRectangle::put_Left>(2, u"Left"),
    Property<&IRectangle::get_Bottom, &IRectangle::put_Bottom>(3, u"Bottom"),
    Property<&IRectangle::get_Right, &IRectangle::put_Right>(4, u"Right"),
    Method<&IRectangle::Scale>(5, u"Scale"),
    Property<&IRectangle::get_Width>(6, u"Width"),
    Property<&IRectangle::get_Height>(7, u"Height"),
    Property<&IRectangle::get_Center>(8, u"Center"),
    Method<&IRectangle::IsPointIn>(9, u"IsPointIn"),
    Method<&IRectangle::Inflate>(10, u"Inflate"),
    Method<&IRectangle::Deflate>(11, u"Deflate"),
    Method<&IRectangle::Union>(12, u"Union"),
    Method<&IRectangle::Offset>(13, u"Offset"),
    Method<&IRectangle::UnionRectangle>(14, u"UnionRectangle"),
};

inline constexpr CLSID CLSID_Rectangle = Guid("{5C2EA2BC-4F5D-11D4-A1CF-C1BD8A54860E}");
inline constexpr ClassInfo kRectangleClass{"Rectangle", "Rectangle Object", CLSID_Rectangle,
                                           &type_info_of<IRectangle>};

}  // namespace orvane
