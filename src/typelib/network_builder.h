#pragma once

#include "typelib/enumerations.h"

namespace orvane {

/// Compiles a map of roads into the network file that `INetwork` opens.
struct INetworkBuilder : IDispatch {
  static constexpr std::u16string_view kName = u"INetworkBuilder";
  static constexpr IID kIid = Guid("{84AEE51F-1B66-40DB-9E30-3B3875A6E93E}");

  virtual HRESULT get_MapUnit(MeasureUnit* unit) = 0;
  virtual HRESULT put_MapUnit(MeasureUnit unit) = 0;
  virtual HRESULT get_SpeedField(BSTR* field) = 0;
  virtual HRESULT put_SpeedField(BSTR field) = 0;
  virtual HRESULT get_DefaultSpeed(LONG* speed) = 0;
  virtual HRESULT put_DefaultSpeed(LONG speed) = 0;
  virtual HRESULT get_SpeedUnit(SpeedUnit* unit) = 0;
  virtual HRESULT put_SpeedUnit(SpeedUnit unit) = 0;
  virtual HRESULT get_RoadClassField(BSTR* field) = 0;
  virtual HRESULT put_RoadClassField(BSTR field) = 0;
  virtual HRESULT get_OneWayRoadField(BSTR* field) = 0;
  virtual HRESULT put_OneWayRoadField(BSTR field) = 0;
  virtual HRESULT get_FromToValue(BSTR* value) = 0;
  virtual HRESULT put_FromToValue(BSTR value) = 0;
  virtual HRESULT get_ToFromValue(BSTR* value) = 0;
  virtual HRESULT put_ToFromValue(BSTR value) = 0;
  virtual HRESULT get_ClosedRoadValue(BSTR* value) = 0;
  virtual HRESULT put_ClosedRoadValue(BSTR value) = 0;
  virtual HRESULT AddRoadClass(BSTR road_class, LONG speed, VARIANT_BOOL* result) = 0;
  virtual HRESULT Build(BSTR map_file, BSTR network_file, VARIANT_BOOL* result) = 0;
  virtual HRESULT LoadRoadClasses(BSTR ini_file, VARIANT_BOOL* result) = 0;
};

template <>
inline constexpr auto kMembers<INetworkBuilder> = std::array{
    Property<&INetworkBuilder::get_MapUnit, &INetworkBuilder::put_MapUnit>(1, u"MapUnit"),
    Property<&INetworkBuilder::get_SpeedField, &INetworkBuilder::put_SpeedField>(2, u"SpeedField"),
    Property<&INetworkBuilder::get_DefaultSpeed, &INetworkBuilder::put_DefaultSpeed>(
        3, u"DefaultSpeed"),
    Property<&INetworkBuilder::get_SpeedUnit, &INetworkBuilder::put_SpeedUnit>(4, u"SpeedUnit"),
    Property<&INetworkBuilder::get_RoadClassField, &INetworkBuilder::put_RoadClassField>(
        5, u"RoadClassField"),
    Property<&INetworkBuilder::get_OneWayRoadField, &INetworkBuilder::put_OneWayRoadField>(
        6, u"OneWayRoadField"),
    Property<&INetworkBuilder::get_FromToValue, &INetworkBuilder::put_FromToValue>(7,
                                                                                   u"FromToValue"),
    Property<&INetworkBuilder::get_ToFromValue, &INetworkBuilder::put_ToFromValue>(8,
                                                                                   u"ToFromValue"),
    Property<&INetworkBuilder::get_ClosedRoadValue, &INetworkBuilder::put_ClosedRoadValue>(
        9, u"ClosedRoadValue"),
    Method<&INetworkBuilder::AddRoadClass>(10, u"AddRoadClass"),
    Method<&INetworkBuilder::Build>(11, u"Build"),
    Method<&INetworkBuilder::LoadRoadClasses>(12, u"LoadRoadClasses"),
};

inline constexpr CLSID CLSID_NetworkBuilder = Guid("{7CBF2AC1-31CC-41D7-94C1-19F4B01A3410}");
inline constexpr ClassInfo kNetworkBuilderClass{
    "NetworkBuilder", "NetworkBuilder Class", CLSID_NetworkBuilder, &type_info_of<INetworkBuilder>};

}  // namespace orvane
