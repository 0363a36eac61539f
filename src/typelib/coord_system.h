/*
 * Declares the interface of a coordinate system, its member table and its class record. A system
 * can be chosen by code, from WKT text or from a file, and then serves as the target of a
 * transformation. The codes are only declared here: as the enumeration has a fixed underlying
 * type, it can be passed by value without its long list of values.
 */
#pragma once

#include "typelib/enumerations.h"
#include "typelib/point.h"
#include "typelib/shape.h"

namespace orvane {

/// Its three thousand values are in the generated "typelib/coord_system_code.h".
enum CoordSystemCode : LONG;

/// A geographic or projected coordinate system. Transformations lead into it from another.
struct ICoordSystem : IDispatch {
  static constexpr std::u16string_view kName = u"ICoordSystem";
  static constexpr IID kIid = Guid("{33FE262B-A5A2-4393-805A-C6F598E5BC9F}");

  virtual HRESULT get_Code(CoordSystemCode* code) = 0;
  virtual HRESULT put_Code(CoordSystemCode code) = 0;
  virtual HRESULT IsGeographic(VARIANT_BOOL* result) = 0;
  virtual HRESULT IsProjected(VARIANT_BOOL* result) = 0;
  // The object called is the target and the argument is the source: to bring a shape from A into
  // B, call B.TransformShape(A, shape). The source shape comes as a plain IDispatch, so its real
  // type has to be found at run time, while the result is always typed as ICShape.
  virtual HRESULT TransformShape(ICoordSystem* from_coord_system, IDispatch* from_shape,
                                 ICShape** new_shape) = 0;
  // The point goes in as two loose numbers and comes out as an object, which the caller releases.
  virtual HRESULT TransformPoint(ICoordSystem* from_coord_system, double x, double y,
                                 IPoint** new_point) = 0;
  // There are two answers here, the HRESULT of the call and the Boolean result, and a caller has
  // to look at both.
  virtual HRESULT SetWKT(BSTR wkt, VARIANT_BOOL* result) = 0;
  virtual HRESULT LoadFromFile(BSTR filename, VARIANT_BOOL* result) = 0;
  virtual HRESULT get_Unit(MeasureUnit* unit) = 0;
  virtual HRESULT put_Unit(MeasureUnit unit) = 0;
};

template <>
inline constexpr auto kMembers<ICoordSystem> = std::array{
    Property<&ICoordSystem::get_Code, &ICoordSystem::put_Code>(1, u"Code"),
    Method<&ICoordSystem::IsGeographic>(2, u"IsGeographic"),
    Method<&ICoordSystem::IsProjected>(3, u"IsProjected"),
    Method<&ICoordSystem::TransformShape>(4, u"TransformShape"),
    Method<&ICoordSystem::TransformPoint>(5, u"TransformPoint"),
    Method<&ICoordSystem::SetWKT>(6, u"SetWKT"),
    Method<&ICoordSystem::LoadFromFile>(7, u"LoadFromFile"),
    Property<&ICoordSystem::get_Unit, &ICoordSystem::put_Unit>(8, u"Unit"),
};

inline constexpr CLSID CLSID_CoordSystem = Guid("{5B29E8E7-32B7-4167-B28A-C7C3BFEE0384}");
inline constexpr ClassInfo kCoordSystemClass{"CoordSystem", "CoordSystem Class", CLSID_CoordSystem,
                                             &type_info_of<ICoordSystem>};

}  // namespace orvane
