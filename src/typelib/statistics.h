/*
 * Describes six read-only figures as a COM automation interface, with a table for late-bound calls
 * and the class entry that refers to it.
 */
#pragma once

#include "platform/com/type_library.h"

namespace orvane {

/// A summary of one number field over the records of a query.
struct IStatistics : IDispatch {
  static constexpr std::u16string_view kName = u"IStatistics";
  static constexpr IID kIid = Guid("{3CEDE777-AE8E-4410-ADD9-488043B6E3AA}");

  // There are only getters, so a client cannot alter a figure. Their order is the vtable's and
  // must not change.
  virtual HRESULT get_Max(double* max) = 0;
  virtual HRESULT get_Min(double* min) = 0;
  virtual HRESULT get_Sum(double* sum) = 0;
  virtual HRESULT get_Mean(double* mean) = 0;
  virtual HRESULT get_Count(LONG* count) = 0;
  virtual HRESULT get_StDev(double* deviation) = 0;
};

// Two entries share a row, so the numbers 1 to 6 run across and then down, in the same order as
// the getters.
template <>
inline constexpr auto kMembers<IStatistics> = std::array{
    Property<&IStatistics::get_Max>(1, u"Max"),     Property<&IStatistics::get_Min>(2, u"Min"),
    Property<&IStatistics::get_Sum>(3, u"Sum"),     Property<&IStatistics::get_Mean>(4, u"Mean"),
    Property<&IStatistics::get_Count>(5, u"Count"), Property<&IStatistics::get_StDev>(6, u"StDev"),
};

inline constexpr CLSID CLSID_Statistics = Guid("{8966C2F7-BD5D-4C2E-8D93-E0203F27714B}");
inline constexpr ClassInfo kStatisticsClass{"Statistics", "Statistics Class", CLSID_Statistics,
                                            &type_info_of<IStatistics>};

}  // namespace orvane
