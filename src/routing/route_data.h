#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/record_table.h"
#include "routing/route_record.h"
#include "routing/route_search.h"

namespace orvane {

/// The route that was last found on a network, with the settings for finding one. It is also the
/// source of a layer whose records are its segments. It opens the map of roads for itself, so the
/// graph is all that it shares with other routes.
class CRouteData final : public CRecordTable {
 public:
  /// Throws when the map cannot be opened.
  CRouteData(std::string_view map_file, std::shared_ptr<const CRoadGraph> graph)
      : map_(map_file), finder_(std::move(graph)) {}

  MeasureUnit distance_unit = mcMile;
  double max_distance = 0.4;  ///< How far from a road a point may lie, in `distance_unit`.

  /// These two throw when they fail, and leave nothing of the route or the streets before.
  void FindRoute(DPoint start, DPoint end, bool by_time);
  void MergeSegments(std::string_view field_names);

  void ClearRoute();

  const RouteLeg& whole() const { return route_.whole; }
  const std::vector<RouteSegmentRecord>& segments() const { return route_.segments; }
  const std::vector<RouteStreetRecord>& streets() const { return streets_; }
  double DistanceOf(const RouteLeg& leg) const;

  /// An attribute of a segment's road, by the field's name or number. Throws when there is none.
  Variant SegmentFieldValue(LONG segment, const VARIANT& field);

  SourceKind GetSourceKind() const override { return SourceKind::kDynamicLayer; }
  ShapeType GetShapeType() const override { return mcLineShape; }

  /// Around the ends of the route and of its streets, with a margin. The roads may stray beyond it.
  DRect GetExtent() const override;
  const CFieldInfo& GetFieldInfo() const override { return CRouteRecord::Fields(); }

  /// No route is found after this.
  void Close() override;

  /// The coordinate system is that of the map of roads.
  void SetCoordSystem(CCoordSystemData* system) override;
  CCoordSystemData* GetCoordSystem() const override;

  int GetRecordCount() const override { return static_cast<int>(segments().size()); }
  ComPtr<IGeometry> GetShapeObject(int index) override { return segments()[index].geometry; }
  ComPtr<CRecord> GetRecord(int index) override;
  std::optional<DRect> GetRecordExtent(int index) override {
    return segments()[index].geometry->Extent();
  }

 private:
  std::optional<CRoadMap> map_;
  CPathFinder finder_;
  FoundRoute route_;
  std::vector<RouteStreetRecord> streets_;
  ComPtr<CRouteRecord> record_;
};

}  // namespace orvane
