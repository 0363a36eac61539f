#include "map/callouts/draw_callouts.h"

#include <optional>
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
};

/// To the label manager, the callouts are a layer of points.
class CCalloutPainter final : private CLabelLayerInfo {
 public:
  explicit CCalloutPainter(const CDrawParams& params) : params_(params), target_{params.dc} {}

  void Draw(ICalloutList& list) const {
    const std::vector<VisibleCallout> callouts = FindVisible(list);
    if (callouts.empty()) return;
    const CLabelRegistry places = Place(callouts);
    for (int key = 0; const VisibleCallout& callout : callouts) {
      const LabelCandidate* place = places.Lookup(key++);
      DrawCallout(callout, place ? std::optional(place->anchor) : std::nullopt);
    }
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

  /// A callout's key is its index. No place covers an anchor or another callout's text.
  CLabelRegistry Place(std::span<const VisibleCallout> callouts) const {
    CLabelManager manager(params_.device_rect);
    manager.BeginLayer(*this);
    manager.BeginBatch(CLabelManager::kMaxBatchSize);
    for (const auto& [record, anchor, text_size] : callouts) {
      manager.AddObstacle(RectAround(anchor, record.indent.x / 2, record.indent.y / 2));
    }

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
      if (manager.AddFeatureLabel(CLabelItem(key, point, text_size, record.indent))) ++in_batch;
    }
    manager.SolveBatch();
    return manager.EndLayer();
  }

  void DrawCallout(const VisibleCallout& callout, std::optional<POINT> place) const {
    CalloutRecord& record = callout.record;
    const SIZE canvas{Saturate(Width(params_.device_rect)), Saturate(Height(params_.device_rect))};
    const CBalloon balloon(callout.anchor, callout.text_size, record.indent, canvas, place);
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
