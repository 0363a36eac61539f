#pragma once

#include <array>

#include "data/record.h"
#include "routing/route_leg.h"

namespace orvane {

/// A segment as a record of the route's layer, with the fields ID, DISTANCE, TURNANGLE and TIME.
class CRouteRecord final : public CRecord {
 public:
  static const CFieldInfo& Fields();

  /// The distance is the segment's, in the route's unit.
  void Fill(const RouteSegmentRecord& segment, double distance);

  const CFieldInfo& GetFieldInfo() const override { return Fields(); }
  bool GetFieldAsString(int field, std::string& text) const override;
  std::optional<LONG> GetFieldAsInteger(int field) const override;
  std::optional<double> GetFieldAsDouble(int field) const override;
  std::optional<Variant> GetFieldAsVariant(int field) const override;

  /// The road's, so two segments may have the same.
  std::optional<Variant> GetFeatureID() const override { return GetFieldAsVariant(kId); }

 private:
  enum Field { kId, kDistance, kTurnAngle, kTime, kFieldCount };

  std::array<double, kFieldCount> values_{};
};

}  // namespace orvane
