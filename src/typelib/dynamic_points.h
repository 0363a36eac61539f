/*
 * Declares the interface of an in-memory point layer, its member table and its class record.
 * Points are added as bare coordinates with two texts, and Type, a LayerType, selects how they are
 * shown.
 */
#pragma once

#include "platform/com/type_library.h"
#include "typelib/enumerations.h"

namespace orvane {

/// A layer of points that a script builds in memory, shown as points, segments or one polygon.
struct IDynamicPoints : IDispatch {
  static constexpr std::u16string_view kName = u"IDynamicPoints";
  static constexpr IID kIid = Guid("{7B655B4A-9851-11D4-A1D1-E42B373BCC40}");

  virtual HRESULT get_Type(LayerType* type) = 0;
  virtual HRESULT put_Type(LayerType type) = 0;
  virtual HRESULT get_Count(LONG* count) = 0;
  // Unlike IDynamicLayer::AddShape, this returns no index, and its tag is text rather than a
  // VARIANT.
  virtual HRESULT AddPoint(double x, double y, BSTR label, BSTR tag) = 0;
  virtual HRESULT Clear() = 0;
  virtual HRESULT Export(BSTR filename, VARIANT_BOOL* result) = 0;
};

// AddPoint's defaults stand for label and tag; x and y must be given.
template <>
inline constexpr auto kMembers<IDynamicPoints> = std::array{
    Property<&IDynamicPoints::get_Type, &IDynamicPoints::put_Type>(1, u"Type"),
    Property<&IDynamicPoints::get_Count>(2, u"Count"),
    Method<&IDynamicPoints::AddPoint>(3, u"AddPoint").Defaults(kOptional, kOptional),
    Method<&IDynamicPoints::Clear>(4, u"Clear"),
    Method<&IDynamicPoints::Export>(5, u"Export"),
};

inline constexpr CLSID CLSID_DynamicPoints = Guid("{7B655B4B-9851-11D4-A1D1-E42B373BCC40}");
// One class identifier goes by two names here, DynamicPoints and PointDataSource, so a change to
// the class reaches the users of both. Designated initializers have to keep the order of
// ClassInfo's fields; those left out take their defaults.
inline constexpr ClassInfo kDynamicPointsClass{.name = "DynamicPoints",
                                               .description = "DynamicPoints Class",
                                               .clsid = CLSID_DynamicPoints,
                                               .dual = &type_info_of<IDynamicPoints>,
                                               .alias = "PointDataSource",
                                               .alias_description = "PointDataSource Class"};

}  // namespace orvane
