#pragma once

#include <string>
#include <utility>
#include <vector>

#include "map/drawers/drawer.h"
#include "map/fonts/font_data.h"
#include "platform/com/com_ptr.h"

namespace orvane {

/// A label that has found its place.
struct LabelRecord {
  std::string text;  ///< May have several lines.
  POINT position;    ///< The top left corner of its box, which turns with the text.
  SIZE size;
  int angle = 0;  ///< Tenths of a degree, counter-clockwise on the screen.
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
