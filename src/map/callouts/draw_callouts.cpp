#include "map/callouts/draw_callouts.h"

#include <span>
#include <vector>

#include "labels/label_manager.h"
#include "map/callouts/balloon.h"
#include "map/labeling/label_item.h"
#include "platform/gdi/drawing.h"
#include "platform/system/rect.h"

namespace orvane {
namespace {

struct VisibleCallout {
  CalloutRecord& record;
  POINT anchor;
  SIZE text_size;

  /// Kept clear of every other balloon.
  RECT AnchorZone() const { return RectAround(anchor, record.indent.x / 2, record.indent.y / 2); }
};

bool Overlap(const RECT& one, const RECT& other) { return !IsRectEmpty(IntersectRect(one, other)); }

/// To the label manager, the callouts are a layer of points.
class CCalloutPainter final : private CLabelLayerInfo {
 public:
  explicit CCalloutPainter(const CDrawParams& params) : params_(params), target_{params.dc} {}

  void Draw(ICalloutList& list) const {
    const std::vector<VisibleCallout> callouts = FindVisible(list);
    if (callouts.empty()) return;
    const std::vector<CBalloon> balloons = ChooseBalloons(callouts, Place(callouts));
    for (std::size_t i = 0; i < callouts.size(); ++i) DrawCallout(callouts[i], balloons[i]);
  }

 private:
  ShapeType GetShapeType() const override { return mcPointShape; }
  int GetLabelMargin() const override { return 0; }

  std::vector<VisibleCallout> FindVisible(ICalloutList& list) const {
    std::vector<VisibleCallout> visible;
    for (LONG i = 0; i < list.GetCount_Internal(); ++i) {
      CalloutRecord& record = *list.GetCalloutRecord(i);
      record.screen_rect = {};
      if (record.text.empty() || !params_.view_extent.ContainsPoint(record.anchor)) continue;
      visible.push_back({record, params_.view->MapPointToDevice(record.anchor),
                         record.font->Measure(target_, record.text)});
    }
    return visible;
  }

  /// A callout's key is its index. No place covers an anchor or another callout's balloon.
  CLabelRegistry Place(std::span<const VisibleCallout> callouts) const {
    CLabelManager manager(params_.device_rect);
    manager.BeginLayer(*this);
    manager.BeginBatch(CLabelManager::kMaxBatchSize);
    for (const VisibleCallout& callout : callouts) manager.AddObstacle(callout.AnchorZone());

    CDeviceShape point;
    int in_batch = 0;
    for (int key = 0; key < std::ssize(callouts); ++key) {
      const auto& [record, anchor, text_size] = callouts[key];
      if (text_size.cx <= 0 || text_size.cy <= 0) continue;
      if (in_batch == CLabelManager::kMaxBatchSize) {
        manager.SolveBatch();
        manager.BeginBatch(CLabelManager::kMaxBatchSize);
        in_batch = 0;
      }
      point.Reset(mcPointShape);
      point.SetBounds(RectAround(anchor, 0, 0));
      point.AddPart({&anchor, 1});
      const CLabelItem balloon(key, point, CBalloon::BoxSize(text_size), record.indent);
      if (manager.AddFeatureLabel(balloon)) ++in_batch;
    }
    manager.SolveBatch();
    return manager.EndLayer();
  }

  /// The balloons of the callouts, in their order. Each stands where the label manager placed it,
  /// but one placed level with its anchor takes its preferred spot instead where that is free in
  /// the end. One that found no place takes its preferred spot whatever lies there. A balloon thus
  /// hides no other wherever the manager found room for all.
  std::vector<CBalloon> ChooseBalloons(std::span<const VisibleCallout> callouts,
                                       const CLabelRegistry& places) const {
    std::vector<CBalloon> balloons;
    std::vector<std::size_t> level;
    for (int key = 0; const VisibleCallout& callout : callouts) {
      const LabelCandidate* place = places.Lookup(key++);
      if (!place) {
        balloons.push_back(Preferred(callout));
        continue;
      }
      balloons.emplace_back(callout.anchor, callout.text_size, place->anchor);
      if (balloons.back().IsLevelWithAnchor()) level.push_back(balloons.size() - 1);
    }
    for (const std::size_t i : level) {
      const CBalloon preferred = Preferred(callouts[i]);
      if (IsFree(preferred.box(), i, callouts, balloons)) balloons[i] = preferred;
    }
    return balloons;
  }

  CBalloon Preferred(const VisibleCallout& callout) const {
    const SIZE canvas{Saturate(Width(params_.device_rect)), Saturate(Height(params_.device_rect))};
    return CBalloon::Preferred(callout.anchor, callout.text_size, callout.record.indent, canvas);
  }

  /// Whether the box lies in the canvas, clear of the balloons and anchors of all but callout
  /// `own`.
  bool IsFree(const RECT& box, std::size_t own, std::span<const VisibleCallout> callouts,
              std::span<const CBalloon> balloons) const {
    if (!ContainsRect(params_.device_rect, box)) return false;
    for (std::size_t i = 0; i < callouts.size(); ++i) {
      if (i != own && (Overlap(box, balloons[i].box()) || Overlap(box, callouts[i].AnchorZone()))) {
        return false;
      }
    }
    return true;
  }

  void DrawCallout(const VisibleCallout& callout, const CBalloon& balloon) const {
    CalloutRecord& record = callout.record;
    const SelectedObject pen(target_.dc, Pen{PS_SOLID, 1, record.line_color});
    const SelectedObject brush(target_.dc, CreateSolidBrush(record.back_color));
    Polygon(target_.dc, balloon.Outline());

    record.screen_rect = balloon.TextRect();
    const CActiveFont font(target_, record.font.get());
    record.font->DrawTextAligned(target_, record.text, record.screen_rect, record.alignment);
  }

  const CDrawParams& params_;
  CDrawTarget target_;
};

}  // namespace

void DrawCallouts(const CDrawParams& params, ICalloutList& callouts) {
  CCalloutPainter(params).Draw(callouts);
}

}  // namespace orvane
