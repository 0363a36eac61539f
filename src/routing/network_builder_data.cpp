/*
 * Compiles a map of roads into a network file. `CNetworkBuilderData::Build` opens the map, lets a
 * `CRoadCompiler` read it whole in its constructor, then encodes and saves the result. The
 * compiler goes through the records once, collecting edges and their end points side by side, and
 * numbers the nodes after the last record. Failures travel as exceptions, and nothing is written
 * until the whole map has been read.
 */
#include "routing/network_builder_data.h"

#include <algorithm>
#include <cmath>

#include "data/builtin_formats.h"
#include "geometry/units.h"
#include "platform/com/guard.h"
#include "platform/system/ascii.h"
#include "platform/system/code_page.h"
#include "platform/system/saturate.h"
#include "routing/network_file.h"
#include "routing/node_index.h"
#include "server/conversions.h"
#include "server/error_report.h"
#include "server/exceptions.h"
#include "server/pending_file.h"
#include "typelib/network_builder.h"

namespace orvane {
namespace {

// `kBothWays` is also the answer for a map without a one way field and for values that match no
// setting.
enum class Direction { kClosed, kBothWays, kFromTo, kToFrom };

/// Ends the build, with a message for the script.
[[noreturn]] void ThrowRouteEx(std::u16string_view message) {
  // The exception is thrown without a message, so the text has to be reported before it.
  ReportError(kNetworkBuilderClass, message, E_FAIL);
  throw CUserException();
}

// A value that cannot be read ends the build with `complaint`; it is not taken for an empty one.
std::string TrimmedValue(const CRecord& record, int field, std::u16string_view complaint) {
  std::string value;
  if (!record.GetFieldAsString(field, value)) ThrowRouteEx(complaint);
  return std::string(TrimSpace<char>(value));
}

/// Makes an edge of each open road of a map. Their ends become nodes once all of them are known.
class CRoadCompiler {
 public:
  CRoadCompiler(const CNetworkBuilderData& settings, CDataSourceBase& map)
      : settings_(settings),
        one_way_field_(FindField(map, settings.one_way_field)),
        speed_field_(FindField(map, settings.speed_field)),
        road_class_field_(FindField(map, settings.road_class_field)) {
    const ComPtr<CRecordCursor> cursor = Require(map.SearchAll());
    const int record_count = cursor->GetRecordCount();
    // A map without records ends the build here, before a file is written.
    Require(record_count > 0);
    network_.map_unit = settings.map_unit;
    // Rounding can give 0, as 1 mile per hour is about 0.45 metres per second; the lower bound
    // keeps the default at 1 or more.
    network_.default_speed = std::max<WORD>(ConvertSpeed(settings.default_speed), 1);
    // Sized by records, not by edges, because it is indexed by feature identifier. Roads that get
    // no edge keep 0 there. Without either field the table stays empty and the default serves for
    // all roads.
    if (speed_field_ || road_class_field_) network_.speeds.resize(record_count);
    for (bool more = cursor->MoveFirst(); more; more = cursor->MoveNext()) AddRoad(*cursor);
    NumberNodes(record_count);
  }

  const NetworkFile& network() const { return network_; }
  bool has_usable_road() const { return has_usable_road_; }

 private:
  static std::optional<int> FindField(const CDataSourceBase& map, std::string_view name) {
    return name.empty() ? std::nullopt : FindFieldIndex(map.GetFieldInfo(), name);
  }

  void AddRoad(CRecordCursor& cursor) {
    const ComPtr<IGeometry> line = Require(cursor.GetShape());
    std::optional<LineEndPoints> ends = GetLineEndPoints(*line);
    if (!ends) return;
    // Set before the direction is looked at, so a map whose roads are all closed still counts as
    // having usable ones.
    has_usable_road_ = true;
    const Direction direction =
        one_way_field_ ? GetDirection(*Require(cursor.GetRecord())) : Direction::kBothWays;
    if (direction == Direction::kClosed) return;

    const LONG road = *Require(VariantToLong(*Require(cursor.GetFeatureID())));
    // The identifier indexes `speeds`, which has one place for each record, so one outside that
    // range ends the build.
    Require(road >= 0 && road < cursor.GetRecordCount());
    if (!network_.speeds.empty()) {
      network_.speeds[road] = ConvertSpeed(GetSpeed(*Require(cursor.GetRecord())));
    }
    const bool reversed = direction == Direction::kToFrom;
    if (reversed) std::swap(ends->first, ends->last);
    // Head first, then tail: `NumberNodes` takes the points back in this order, two for each edge.
    end_points_.insert(end_points_.end(), {ends->first, ends->last});
    // The sign carries the direction, and adding 1 gives road 0 a sign too. Road 4 drawn from A to
    // B but open only from B to A gets head B, tail A and id -5.
    network_.edges.push_back({.id = reversed ? -(road + 1) : road + 1,
                              .cost = GetEdgeLength(*line),
                              .one_way = direction != Direction::kBothWays});
  }

  void NumberNodes(int record_count) {
    // A copy, because the index sorts its points and drops duplicates while `end_points_` must
    // stay in step with the edges.
    std::vector<DPoint> points = end_points_;
    // In network files the origin takes a node number for the ends of the records without an edge.
    if (std::cmp_less(network_.edges.size(), record_count)) points.push_back({0, 0});
    const CNodeIndex nodes(std::move(points));
    auto end_point = end_points_.begin();
    for (RoadEdge& edge : network_.edges) {
      // With edges (0,0)-(1,0) and (1,0)-(1,2) the index holds three points, and the edges become
      // 0 to 1 and 1 to 2. The shared point is what joins them.
      edge.head = nodes.Find(*end_point++);
      edge.tail = nodes.Find(*end_point++);
    }
  }

  LONG GetEdgeLength(const IGeometry& line) const {
    // 12.5 metres cost 125. A length too great for a `LONG` is held at the limit.
    return Saturate(LengthInMetres(line, settings_.map_unit) * kCostPerMetre);
  }

  Direction GetDirection(const CRecord& record) const {
    const std::string value =
        TrimmedValue(record, *one_way_field_, u"Can't get a value of the one way road field.");
    // Must come before the comparisons: a setting that was left empty would otherwise match each
    // blank value.
    if (value.empty()) return Direction::kBothWays;
    if (AnsiEqualsIgnoringCase(value, settings_.from_to_value)) return Direction::kFromTo;
    if (AnsiEqualsIgnoringCase(value, settings_.to_from_value)) return Direction::kToFrom;
    if (AnsiEqualsIgnoringCase(value, settings_.closed_value)) return Direction::kClosed;
    return Direction::kBothWays;
  }

  /// The road's own speed, or else its class's, or else the default.
  double GetSpeed(const CRecord& record) const {
    if (speed_field_) {
      const std::optional<double> speed = record.GetFieldAsDouble(*speed_field_);
      if (!speed) ThrowRouteEx(u"Can't get a value of the speed field.");
      // Zero or a negative number means that the road has no speed of its own, and the search goes
      // on to its class.
      if (*speed > 0) return *speed;
    }
    if (road_class_field_) {
      const LONG speed = settings_.road_classes.SpeedOf(
          TrimmedValue(record, *road_class_field_, u"Can't get a value of the road class field."));
      // `SpeedOf` gives 0 for an unknown class, which leads on to the default.
      if (speed > 0) return speed;
    }
    return settings_.default_speed;
  }

  /// To whole metres per second.
  WORD ConvertSpeed(double speed) const {
    constexpr double kSecondsPerHour = 3600;
    const DistanceUnit unit =
        settings_.speed_unit == mcMilesPerHour ? DistanceUnit::kMiles : DistanceUnit::kKilometres;
    const double metres_per_hour = ConvertDistanceIndexed(speed, unit, DistanceUnit::kMetres);
    // 25 miles per hour are 40233.6 metres per hour, or 11.18 per second, stored as 11.
    return Saturate<WORD>(std::round(metres_per_hour / kSecondsPerHour));
  }

  // Held by reference, so the settings must outlive the compiler.
  const CNetworkBuilderData& settings_;
  const std::optional<int> one_way_field_, speed_field_, road_class_field_;
  NetworkFile network_;
  std::vector<DPoint> end_points_;  ///< Each edge's head and tail in turn.
  bool has_usable_road_ = false;
};

bool Save(std::span<const BYTE> bytes, std::string_view path) {
  return TryOr(false, [&] {
    CPendingFile pending(path);
    pending.file().Write(bytes);
    // Comes after the write, so a write that throws never gets as far as replacing the file.
    pending.Commit();
    return true;
  });
}

}  // namespace

bool CNetworkBuilderData::Build(std::string_view map_file, std::string_view network_file) const {
  const ComPtr<CDataSourceBase> map = OpenBuiltinDataSource(map_file);
  if (!map) ThrowRouteEx(u"Can't open map file.");
  if (map->GetShapeType() != mcLineShape) {
    ThrowRouteEx(u"Only road/line map files are supported.");
  }
  const CRoadCompiler compiler(*this, *map);
  if (!Save(EncodeNetworkFile(compiler.network()), network_file)) {
    ThrowRouteEx(u"An error occured while saving network file.");
  }
  // False does not mean that no file was written: a map with records but no usable line still
  // gives a network file, without edges.
  return compiler.has_usable_road();
}

}  // namespace orvane
