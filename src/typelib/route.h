/*
 * Describes route finding as a COM automation interface, in three layers that have to agree. The
 * virtual functions fix the binary layout for early-bound callers, kMembers<IRoute> gives the same
 * functions a number and a name for calls through IDispatch, and kRouteClass ties the class
 * identifier to the interface's type information. A change to a signature or an accessor therefore
 * has to be carried through the struct and the table together. Results come back through the
 * trailing pointer, while the HRESULT reports only whether the call worked.
 */
#pragma once

#include "typelib/enumerations.h"

namespace orvane {

/// A way between two points, told segment by segment or street by street, each numbered from 0.
/// A turn angle is in degrees: 0 straight on, positive to the right.
struct IRoute : IDispatch {
  static constexpr std::u16string_view kName = u"IRoute";
  static constexpr IID kIid = Guid("{F06965E9-96B9-41A9-839D-24F273B7128D}");

  // The order of declaration is the order of vtable slots. IDispatch takes the first seven, so
  // get_MaxDistance is the eighth; inserting or moving a function shifts all those after it and
  // breaks clients that were compiled against the old layout.
  virtual HRESULT get_MaxDistance(double* distance) = 0;
  virtual HRESULT put_MaxDistance(double distance) = 0;
  virtual HRESULT get_DistanceUnit(MeasureUnit* unit) = 0;
  virtual HRESULT put_DistanceUnit(MeasureUnit unit) = 0;
  virtual HRESULT get_RouteTime(LONG* seconds) = 0;
  virtual HRESULT get_RouteDistance(double* distance) = 0;
  virtual HRESULT get_RouteType(RouteType* type) = 0;
  virtual HRESULT put_RouteType(RouteType type) = 0;
  virtual HRESULT get_SegmentCount(LONG* count) = 0;
  // The caller owns the VARIANT that comes back and has to clear it, as COM's rules for out
  // parameters require.
  virtual HRESULT get_SegmentID(LONG segment, VARIANT* id) = 0;
  virtual HRESULT get_SegmentFieldValue(LONG segment, VARIANT field, VARIANT* value) = 0;
  virtual HRESULT get_SegmentTurnAngle(LONG segment, LONG* angle) = 0;
  virtual HRESULT get_SegmentTime(LONG segment, LONG* seconds) = 0;
  virtual HRESULT get_SegmentDistance(LONG segment, double* distance) = 0;
  virtual HRESULT get_SegmentStartX(LONG segment, double* x) = 0;
  virtual HRESULT get_SegmentStartY(LONG segment, double* y) = 0;
  virtual HRESULT get_SegmentEndX(LONG segment, double* x) = 0;
  virtual HRESULT get_SegmentEndY(LONG segment, double* y) = 0;
  virtual HRESULT get_StreetCount(LONG* count) = 0;
  virtual HRESULT get_StreetTurnAngle(LONG street, LONG* angle) = 0;
  virtual HRESULT get_StreetTime(LONG street, LONG* seconds) = 0;
  virtual HRESULT get_StreetDistance(LONG street, double* distance) = 0;
  virtual HRESULT get_StreetStartX(LONG street, double* x) = 0;
  virtual HRESULT get_StreetStartY(LONG street, double* y) = 0;
  virtual HRESULT get_StreetEndX(LONG street, double* x) = 0;
  virtual HRESULT get_StreetEndY(LONG street, double* y) = 0;
  virtual HRESULT MergeSegments(BSTR fields, VARIANT_BOOL* result) = 0;
  // Success has two levels: the HRESULT tells of the call, the VARIANT_BOOL of its outcome, with
  // -1 for true and 0 for false. Callers need to look at both.
  virtual HRESULT FindRoute(double start_x, double start_y, double end_x, double end_y,
                            VARIANT_BOOL* result) = 0;
  virtual HRESULT Dispose() = 0;
  virtual HRESULT ClearRoute() = 0;
  // These last three also have the highest numbers in kMembers, 32 to 34, so neither the slots nor
  // the numbers before them are disturbed.
  virtual HRESULT get_StreetName(LONG street, BSTR* name) = 0;
  virtual HRESULT get_StreetDirection(LONG street, CompassDirection* direction) = 0;
  virtual HRESULT get_SegmentDirection(LONG segment, CompassDirection* direction) = 0;
};

// Thirty entries cover the 33 functions, because MaxDistance, DistanceUnit and RouteType each join
// a getter and a setter. The numbers go from 4 straight to 9; they are written out rather than
// counted, and must stay as they are for clients that have bound to them. std::array deduces its
// type from the entries, so Property and Method have to yield one common type.
template <>
inline constexpr auto kMembers<IRoute> = std::array{
    Property<&IRoute::get_MaxDistance, &IRoute::put_MaxDistance>(1, u"MaxDistance"),
    Property<&IRoute::get_DistanceUnit, &IRoute::put_DistanceUnit>(2, u"DistanceUnit"),
    Property<&IRoute::get_RouteTime>(3, u"RouteTime"),
    Property<&IRoute::get_RouteDistance>(4, u"RouteDistance"),
    Property<&IRoute::get_RouteType, &IRoute::put_RouteType>(9, u"RouteType"),
    Property<&IRoute::get_SegmentCount>(10, u"SegmentCount"),
    Property<&IRoute::get_SegmentID>(11, u"SegmentID"),
    Property<&IRoute::get_SegmentFieldValue>(12, u"SegmentFieldValue"),
    Property<&IRoute::get_SegmentTurnAngle>(13, u"SegmentTurnAngle"),
    Property<&IRoute::get_SegmentTime>(14, u"SegmentTime"),
    Property<&IRoute::get_SegmentDistance>(15, u"SegmentDistance"),
    Property<&IRoute::get_SegmentStartX>(16, u"SegmentStartX"),
    Property<&IRoute::get_SegmentStartY>(17, u"SegmentStartY"),
    Property<&IRoute::get_SegmentEndX>(18, u"SegmentEndX"),
    Property<&IRoute::get_SegmentEndY>(19, u"SegmentEndY"),
    Property<&IRoute::get_StreetCount>(20, u"StreetCount"),
    Property<&IRoute::get_StreetTurnAngle>(21, u"StreetTurnAngle"),
    Property<&IRoute::get_StreetTime>(22, u"StreetTime"),
    Property<&IRoute::get_StreetDistance>(23, u"StreetDistance"),
    Property<&IRoute::get_StreetStartX>(24, u"StreetStartX"),
    Property<&IRoute::get_StreetStartY>(25, u"StreetStartY"),
    Property<&IRoute::get_StreetEndX>(26, u"StreetEndX"),
    Property<&IRoute::get_StreetEndY>(27, u"StreetEndY"),
    Method<&IRoute::MergeSegments>(28, u"MergeSegments"),
    Method<&IRoute::FindRoute>(29, u"FindRoute"),
    Method<&IRoute::Dispose>(30, u"Dispose"),
    Method<&IRoute::ClearRoute>(31, u"ClearRoute"),
    Property<&IRoute::get_StreetName>(32, u"StreetName"),
    Property<&IRoute::get_StreetDirection>(33, u"StreetDirection"),
    Property<&IRoute::get_SegmentDirection>(34, u"SegmentDirection"),
};

inline constexpr CLSID CLSID_Route = Guid("{04361E5D-FB20-4A63-A722-370219ADA102}");
// The first string is the short class name, of the kind from which VersionedProgId makes
// "Orvane.Route.1".
inline constexpr ClassInfo kRouteClass{"Route", "Route Class", CLSID_Route, &type_info_of<IRoute>};

}  // namespace orvane
