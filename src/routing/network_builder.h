/*
 * Puts the settings of a network build behind a COM interface. The property methods copy single
 * values into and out of one `CNetworkBuilderData`, whose own `Build` reads them all when a map is
 * compiled, so the order in which a script sets them does not matter. Field names left empty stand
 * for attributes that the map does not have.
 */
#pragma once

#include "routing/network_builder_data.h"
#include "server/conversions.h"
#include "server/server_object.h"
#include "typelib/network_builder.h"

namespace orvane {

class CNetworkBuilder final : public CServerObject<kNetworkBuilderClass, INetworkBuilder,
                                                   CSupportErrorInfo<INetworkBuilder>> {
 public:
  HRESULT get_MapUnit(MeasureUnit* unit) override { return Return(unit, data_.map_unit); }
  HRESULT put_MapUnit(MeasureUnit unit) override { return Assign(data_.map_unit, unit); }
  HRESULT get_SpeedField(BSTR* field) override {
    return CopyStringToBSTR(field, data_.speed_field);
  }
  HRESULT put_SpeedField(BSTR field) override {
    return AssignBSTRToCString(data_.speed_field, field);
  }
  HRESULT get_DefaultSpeed(LONG* speed) override { return Return(speed, data_.default_speed); }
  // A speed of zero or less is dropped without an error: after putting 40 and then -5, the value
  // is still 40 and both calls gave `S_OK`.
  HRESULT put_DefaultSpeed(LONG speed) override {
    return speed > 0 ? Assign(data_.default_speed, speed) : S_OK;
  }
  HRESULT get_SpeedUnit(SpeedUnit* unit) override { return Return(unit, data_.speed_unit); }
  HRESULT put_SpeedUnit(SpeedUnit unit) override {
    // These two units are the ones that `ConvertSpeed` tells apart; it takes whatever is not miles
    // for kilometres.
    return AssignInRange(data_.speed_unit, unit, mcMilesPerHour, mcKilometersPerHour);
  }
  HRESULT get_RoadClassField(BSTR* field) override {
    return CopyStringToBSTR(field, data_.road_class_field);
  }
  HRESULT put_RoadClassField(BSTR field) override {
    return AssignBSTRToCString(data_.road_class_field, field);
  }
  HRESULT get_OneWayRoadField(BSTR* field) override {
    return CopyStringToBSTR(field, data_.one_way_field);
  }
  HRESULT put_OneWayRoadField(BSTR field) override {
    return AssignBSTRToCString(data_.one_way_field, field);
  }
  HRESULT get_FromToValue(BSTR* value) override {
    return CopyStringToBSTR(value, data_.from_to_value);
  }
  // The build trims a record's value before comparing it, so a setting that kept its outer spaces
  // could never match.
  HRESULT put_FromToValue(BSTR value) override { return AssignTrimmed(data_.from_to_value, value); }
  HRESULT get_ToFromValue(BSTR* value) override {
    return CopyStringToBSTR(value, data_.to_from_value);
  }
  HRESULT put_ToFromValue(BSTR value) override { return AssignTrimmed(data_.to_from_value, value); }
  HRESULT get_ClosedRoadValue(BSTR* value) override {
    return CopyStringToBSTR(value, data_.closed_value);
  }
  HRESULT put_ClosedRoadValue(BSTR value) override {
    return AssignTrimmed(data_.closed_value, value);
  }
  HRESULT AddRoadClass(BSTR road_class, LONG speed, VARIANT_BOOL* result) override;
  HRESULT Build(BSTR map_file, BSTR network_file, VARIANT_BOOL* result) override;
  HRESULT LoadRoadClasses(BSTR ini_file, VARIANT_BOOL* result) override;

 private:
  // Shared by the three values that are compared with the one way field.
  static HRESULT AssignTrimmed(std::string& field, BSTR text);

  /// What `attempt` answers. An exception is `E_FAIL`.
  static HRESULT ReturnOrFail(VARIANT_BOOL* result, const auto& attempt);

  CNetworkBuilderData data_;
};

}  // namespace orvane
