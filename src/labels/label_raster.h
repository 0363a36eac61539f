#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "labels/label_candidates.h"
#include "labels/label_clipper.h"
#include "labels/room_finder.h"

namespace orvane {

/// Places a polygon's label in the middle of the roomiest rectangle inside its visible part.
///
/// The rings are read row by row, by the even-odd rule, so holes and islands need no telling apart.
/// Only their edges are stored; a row's crossings are computed from the edges that reach it.
class CLabelRaster {
 public:
  /// `clip` includes all four of its borders.
  explicit CLabelRaster(const RECT& clip) : clip_(clip), clipper_(clip) {}

  void SetMargin(int margin) { margin_ = margin; }

  /// False when the polygon's `bounds` cannot hold a label of that size.
  bool BeginPolygon(SIZE size, const RECT& bounds);

  void AddRing(std::span<const POINT> ring);

  /// Nothing unless there is room to spare around the label and its margin, both across and down.
  std::optional<LabelCandidate> FindPolygonLabel();

 private:
  /// Crosses the rows from that of its upper end to the one above its lower end.
  struct Edge {
    POINT upper, lower;
    LONG CrossingAt(LONG y) const;
  };

  bool IsInView(POINT point) const;
  std::optional<RECT> FindLargestRect();
  std::span<const LONG> CrossingsAt(LONG y);

  RECT clip_;
  CLabelClipper clipper_;
  int margin_ = 0;
  SIZE size_;
  bool bounds_in_view_ = false;
  std::vector<Edge> edges_;
  std::vector<Edge> active_edges_;
  std::vector<LONG> crossings_;
  CRoomFinder room_finder_;
};

}  // namespace orvane
