#pragma once

#include <string>
#include <utility>
#include <vector>

#include "labels/label_candidates.h"
#include "map/drawers/drawer.h"
#include "map/fonts/font_data.h"
#include "platform/com/com_ptr.h"

namespace orvane {

/// One label to draw.
struct LabelRecord {
  std::string text;  ///< May have several lines.
  SIZE size;
  LabelCandidate place;
  ComPtr<CFontData> font;
  ComPtr<CDrawer> shield;  ///< Null for a bare text.
};

/// The placed labels of one layer, which it keeps until it is their turn to be drawn.
class CLabelList {
 public:
  CLabelList() = default;
  explicit CLabelList(std::vector<LabelRecord> records) : records_(std::move(records)) {}

  const std::vector<LabelRecord>& records() const { return records_; }

  /// Leaves the fonts upright and the shields' drawers at their own sizes.
  void Draw(const CDrawTarget& target) const;

 private:
  std::vector<LabelRecord> records_;
};

}  // namespace orvane
