/*
 * Declares the collection through which a script adds, finds and removes balloons. Callouts enter
 * it through Add, which takes none from the caller but passes one out to be filled in through
 * ICallout.
 */
#pragma once

#include "typelib/callout.h"

namespace orvane {

/// The balloons of a map, in the order in which they are drawn.
struct ICallouts : IDispatch {
  static constexpr std::u16string_view kName = u"ICallouts";
  static constexpr IID kIid = Guid("{0B42FA9F-FF5C-11D4-A1D8-B632C99D5B52}");

  virtual HRESULT Clear() = 0;
  virtual HRESULT Remove(LONG index) = 0;
  virtual HRESULT Add(ICallout** callout) = 0;
  virtual HRESULT get_Callout(LONG index, ICallout** callout) = 0;
  virtual HRESULT get_Count(LONG* count) = 0;
  // The place is given in whole numbers, while a callout's own X and Y are doubles.
  virtual HRESULT GetCalloutAt(LONG x, LONG y, ICallout** callout) = 0;
};

// DISPID_VALUE is 0 and marks the default member, so a script may write callouts(2) for
// callouts.Callout(2).
template <>
inline constexpr auto kMembers<ICallouts> = std::array{
    Method<&ICallouts::Clear>(1, u"Clear"),
    Method<&ICallouts::Remove>(2, u"Remove"),
    Method<&ICallouts::Add>(3, u"Add"),
    Property<&ICallouts::get_Callout>(DISPID_VALUE, u"Callout"),
    Property<&ICallouts::get_Count>(4, u"Count"),
    Method<&ICallouts::GetCalloutAt>(5, u"GetCalloutAt"),
};

inline constexpr CLSID CLSID_Callouts = Guid("{0B42FAA0-FF5C-11D4-A1D8-B632C99D5B52}");
inline constexpr ClassInfo kCalloutsClass{"Callouts", "Callouts Object", CLSID_Callouts,
                                          &type_info_of<ICallouts>};

}  // namespace orvane
