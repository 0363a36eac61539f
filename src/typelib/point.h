#pragma once

#include "platform/com/type_library.h"

namespace orvane {

/// A location in map units.
struct IPoint : IDispatch {
  static constexpr std::u16string_view kName = u"IPoint";
  static constexpr IID kIid = Guid("{5C2EA2B9-4F5D-11D4-A1CF-C1BD8A54860E}");

  virtual HRESULT get_X(double* x) = 0;
  virtual HRESULT put_X(double x) = 0;
  virtual HRESULT get_Y(double* y) = 0;
  virtual HRESULT put_Y(double y) = 0;
  virtual HRESULT DistanceTo(IDispatch* shape, double* distance) = 0;
};

template <>
inline constexpr auto kMembers<IPoint> = std::array{
    Property<&IPoint::get_X, &IPoint::put_X>(1, u"X"),
    Property<&IPoint::get_Y, &IPoint::put_Y>(2, u"Y"),
    Method<&IPoint::DistanceTo>(3, u"DistanceTo"),
};

inline constexpr CLSID CLSID_Point = Guid("{5C2EA2BA-4F5D-11D4-A1CF-C1BD8A54860E}");
inline constexpr ClassInfo kPointClass{"Point", "Point Object", CLSID_Point, &type_info_of<IPoint>};

}  // namespace orvane
