/*
 * Turns each label into a short list of candidate places and hands it to the resolver, which picks
 * among them when the batch is solved. The shape type stored by BeginLayer decides for every label
 * of the layer whether point, line or polygon code proposes the places. Solved batches add their
 * results to one registry until EndLayer takes it. BeginLayer does not touch the resolver, so its
 * obstacles carry over from layer to layer.
 */
#include "labels/label_manager.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace orvane {
namespace {

/// The resolver needs a bit for each pixel of the view.
constexpr std::int64_t kMaxViewPixels = std::int64_t{1} << 31;

/// Keeps the view far from the ends of the coordinates' range, where absurd labels come to lie.
constexpr RECT kLabelSpace = InflateRect({}, 1 << 30, 1 << 30);

// Clipping comes first and keeps the borders within 2^30 of zero. A result of more than 2^31
// pixels becomes the empty rectangle: 65536 by 32768 just passes, one more row does not.
RECT UsableView(const RECT& view) {
  const RECT usable = IntersectRect(view, kLabelSpace);
  return Width(usable) * Height(usable) <= kMaxViewPixels ? usable : RECT{};
}

/// The same pixels, as a rectangle that includes its right and bottom borders.
RECT ToClip(const RECT& view) {
  // Subtracting 1 from an empty view could give an inverted clip, which CLabelClipper does not
  // accept.
  if (IsRectEmpty(view)) return {};
  return {view.left, view.top, view.right - 1, view.bottom - 1};
}

}  // namespace

// The other members are built from view_, not from the parameter, so they get the limited view.
// This relies on view_ being declared before them in the class.
CLabelManager::CLabelManager(const RECT& view)
    : view_(UsableView(view)),
      resolver_(view_),
      along_line_generator_(ToClip(view_)),
      mid_piece_generator_(ToClip(view_)),
      raster_(ToClip(view_)) {}

void CLabelManager::BeginLayer(const CLabelLayerInfo& layer) {
  layer_kind_ = layer.GetShapeType();
  registry_ = {};
  const int margin = layer.GetLabelMargin();
  point_generator_.SetMargin(margin);
  along_line_generator_.SetMargin(margin);
  mid_piece_generator_.SetMargin(margin);
  raster_.SetMargin(margin);
}

// A label without candidates, for instance one of a shape type that MakeCandidates does not
// handle, is refused by AddLabel and takes up no room in the batch.
bool CLabelManager::AddFeatureLabel(const CLabelInfo& label) {
  return resolver_.AddLabel(label.GetLabelKey(), MakeCandidates(label));
}

void CLabelManager::SolveBatch() {
  resolver_.Solve();
  // Adds to what earlier batches of the layer left; a key that comes twice keeps its first place.
  resolver_.Emit(registry_);
}

CLabelRegistry CLabelManager::EndLayer() { return std::exchange(registry_, {}); }

CLabelCandidates CLabelManager::MakeCandidates(const CLabelInfo& label) {
  switch (layer_kind_) {
    case mcPointShape:
    case mcMultiPointShape:
      return MakePointCandidates(label);
    case mcLineShape:
      return MakeLineCandidates(label);
    case mcPolygonShape:
      return MakePolygonCandidates(label);
    default:
      return {};
  }
}

CLabelCandidates CLabelManager::MakePointCandidates(const CLabelInfo& label) const {
  CLabelCandidates collected;
  CollectCandidates(point_generator_.MakeCandidates(label.GetLabelShape().GetCenter(),
                                                    label.GetLabelSize(), label.GetLabelOffset()),
                    collected);
  return collected;
}

CLabelCandidates CLabelManager::MakeLineCandidates(const CLabelInfo& label) {
  const CDeviceShape& shape = label.GetLabelShape();
  const SIZE size = label.GetLabelSize();
  const auto [gap, lift] = label.GetLabelOffset();
  const bool forced = label.IsLabelForced();

  CLabelCandidates collected;
  // All parts share the eight places, so once the early parts have filled them the later ones are
  // not looked at.
  for (std::size_t part = 0; part < shape.GetPartCount() && !collected.IsFull(); ++part) {
    const std::span<const POINT> line = shape.GetPartPoints(part);
    CollectCandidates(label.GetLabelMode() == LabelMode::kShield
                          ? mid_piece_generator_.MakeCandidates(line, size, forced)
                          : along_line_generator_.MakeCandidates(line, size, gap, lift, forced),
                      collected);
  }
  return collected;
}

CLabelCandidates CLabelManager::MakePolygonCandidates(const CLabelInfo& label) {
  const CDeviceShape& shape = label.GetLabelShape();
  // Has to run before AddRing, because it drops the edges of the previous polygon.
  if (!raster_.BeginPolygon(label.GetLabelSize(), shape.GetBounds())) return {};
  for (std::size_t part = 0; part < shape.GetPartCount(); ++part) {
    raster_.AddRing(shape.GetPartPoints(part));
  }
  CLabelCandidates collected;
  const std::optional<LabelCandidate> candidate = raster_.FindPolygonLabel();
  if (candidate && ContainsRect(view_, candidate->rect)) collected.Add(*candidate);
  return collected;
}

/// Looks at as many of the proposed candidates as there is room for, and keeps those in the view.
void CLabelManager::CollectCandidates(const CLabelCandidates& proposed,
                                      CLabelCandidates& collected) const {
  // Taken before the loop, since `collected` grows inside it. With five places kept, the room is
  // three: if one of the first three proposals sticks out of the view, two are added and the
  // fourth is not tried instead. The limit also means that Add is not called on a full list.
  const std::size_t room = CLabelCandidates::kCapacity - collected.size();
  for (std::size_t i = 0; i < std::min(proposed.size(), room); ++i) {
    if (ContainsRect(view_, proposed[i].rect)) collected.Add(proposed[i]);
  }
}

}  // namespace orvane
