#include "map/labeling/draw_context.h"

#include <utility>

#include "geometry/geometry.h"
#include "map/labeling/label_item.h"

namespace orvane {
namespace {

/// A label style that has no name in the type library. Like `mcPolygonCenter` it falls back on the
/// centroid, but takes that place even from other labels, and does not reserve it.
constexpr int kPolygonCenterAlways = 4;

}  // namespace

bool CDrawContext::BeginLayer(ShapeType kind, int margin, int batch_size) {
  if (layer_open_ || batch_size < 1 || !manager_.BeginBatch(batch_size)) return false;
  kind_ = kind;
  margin_ = margin;
  batch_size_ = batch_size;
  forced_ = label_style_ & mcLabelShortLines;
  manager_.BeginLayer(*this);
  layer_open_ = true;
  return true;
}

bool CDrawContext::IsDuplicateLabel(std::string_view text) const {
  return !allow_duplicates_ && texts_.contains(text);
}

bool CDrawContext::DrawFeatureLabel(const CDeviceShape& shape, std::string_view text, SIZE size,
                                    CFontData& font, SIZE symbol_size, CDrawer* shield) {
  if (!layer_open_ || size.cx < 1 || size.cy < 1 || text.empty() || IsDuplicateLabel(text)) {
    return false;
  }
  StartBatchIfDue();
  if (IsPointType(kind_)) AvoidSymbol(shape, symbol_size);

  const bool polygon = kind_ == mcPolygonShape;
  if (Submit(shape, size) ||
      (polygon && label_style_ == mcPolygonCenter && SubmitAtCentroid(shape, size))) {
    Append({std::string(text), size, {}, &font, shield});
  } else if (polygon && label_style_ == kPolygonCenterAlways) {
    // A shape without area has its centroid at the origin.
    if (const POINT centroid = shape.GetCentroid(); centroid != POINT{}) {
      const POINT corner = OffsetPoint(centroid, -size.cx / 2, -size.cy / 2);
      const LabelCandidate place = LabelCandidate::Upright(corner, size, margin_);
      Append({std::string(text), size, place, &font, shield});
    }
  }
  return true;
}

CLabelList CDrawContext::FlushDeferredLabels() {
  if (!std::exchange(layer_open_, false)) return {};
  manager_.SolveBatch();
  const CLabelRegistry registry = manager_.EndLayer();
  texts_.clear();

  std::vector<LabelRecord> records = std::exchange(records_, {});
  int key = 0;
  for (LabelRecord& record : records) {
    if (const LabelCandidate* place = registry.Lookup(key++)) record.place = *place;
  }
  std::erase_if(records, [](const LabelRecord& record) { return IsRectEmpty(record.place.rect); });
  return CLabelList(std::move(records));
}

void CDrawContext::StartBatchIfDue() {
  if (records_.empty() || records_.size() % batch_size_ != 0) return;
  manager_.SolveBatch();
  manager_.BeginBatch(batch_size_);
}

/// The obstacle is a pixel smaller than the symbol, so that the label's own margin only touches it.
void CDrawContext::AvoidSymbol(const CDeviceShape& shape, SIZE symbol_size) {
  if (shape.GetPartCount() == 0 || shape.GetPartPoints(0).empty()) return;
  offset_ = {symbol_size.cx / 2, symbol_size.cy / 2};
  manager_.AddObstacle(RectAround(shape.GetPartPoints(0).front(), offset_.x - 1, offset_.y - 1));
}

bool CDrawContext::Submit(const CDeviceShape& shape, SIZE size) {
  const int key = static_cast<int>(records_.size());
  return manager_.AddFeatureLabel(CLabelItem(key, shape, size, offset_, forced_, mode_));
}

/// Labels, in place of the polygon, a box of twice the label's size around its centroid.
bool CDrawContext::SubmitAtCentroid(const CDeviceShape& polygon, SIZE size) {
  const RECT box = RectAround(polygon.GetCentroid(), size.cx, size.cy);
  const POINT ring[] = {{box.left, box.top},
                        {box.right, box.top},
                        {box.right, box.bottom},
                        {box.left, box.bottom},
                        {box.left, box.top}};
  centroid_box_.Reset(mcPolygonShape);
  centroid_box_.SetBounds(box);
  centroid_box_.AddPart(ring);
  return Submit(centroid_box_, size);
}

void CDrawContext::Append(LabelRecord record) {
  texts_.insert(record.text);
  records_.push_back(std::move(record));
}

}  // namespace orvane
