#include "image/median_cut.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace orvane {
namespace {

/// The smallest box around the centres of some cells. It holds the cells themselves, and a split
/// parts them, so the work follows the colours in the picture and not the size of colour space.
class CColorBox {
 public:
  explicit CColorBox(std::span<CellCount> cells)
      : cells_(cells), low_(CellCenter(cells.front().cell)), high_(low_) {
    for (const CellCount& count : cells) {
      const ColorPoint center = CellCenter(count.cell);
      for (const ColorAxis axis : kColorAxes) {
        low_[axis] = std::min(low_[axis], center[axis]);
        high_[axis] = std::max(high_[axis], center[axis]);
      }
    }
    for (const ColorAxis axis : kColorAxes) volume_ += Length(axis) * Length(axis);
  }

  std::size_t population() const { return cells_.size(); }

  /// Measured as the square of the weighted diagonal, so that a long thin box counts as large.
  std::size_t volume() const { return volume_; }

  bool CanSplit() const { return population() > 1; }

  /// The lower and the upper half along the longest axis. A cell in the middle goes to the lower.
  std::pair<CColorBox, CColorBox> Split() const {
    const ColorAxis axis = LongestAxis();
    const int middle = (low_[axis] + high_[axis]) / 2;
    const auto upper = std::ranges::partition(
        cells_, [&](const CellCount& count) { return CellCenter(count.cell)[axis] <= middle; });
    return {CColorBox(cells_.first(cells_.size() - upper.size())),
            CColorBox(cells_.last(upper.size()))};
  }

  /// The mean of the cells' centres, weighted by their pixels and rounded.
  ColorPoint Mean() const {
    ColorPoint mean;
    for (const ColorAxis axis : kColorAxes) {
      std::int64_t sum = 0, total = 0;
      for (const auto& [cell, pixels] : cells_) {
        sum += CellCenter(cell)[axis] * pixels;
        total += pixels;
      }
      mean[axis] = static_cast<int>((sum + total / 2) / total);
    }
    return mean;
  }

 private:
  int Length(ColorAxis axis) const { return (high_[axis] - low_[axis]) * kAxisWeights[axis]; }

  /// Of equally long axes, the first named.
  ColorAxis LongestAxis() const {
    return std::ranges::max({kGreenAxis, kRedAxis, kBlueAxis}, {},
                            [&](ColorAxis axis) { return Length(axis); });
  }

  std::span<CellCount> cells_;
  ColorPoint low_, high_;
  std::size_t volume_ = 0;
};

/// The first half of the palette goes where the most cells are, and the rest to the largest boxes,
/// which saves rare colours. Of equals, the earliest is taken.
CColorBox& NextToSplit(std::span<CColorBox> boxes, std::size_t wanted) {
  const auto measure = boxes.size() * 2 <= wanted ? &CColorBox::population : &CColorBox::volume;
  return *std::ranges::max_element(boxes, {}, measure);
}

}  // namespace

std::vector<ColorPoint> MedianCut(std::span<CellCount> cells, std::size_t wanted) {
  std::vector<CColorBox> boxes{CColorBox(cells)};
  while (boxes.size() < wanted) {
    CColorBox& box = NextToSplit(boxes, wanted);
    if (!box.CanSplit()) break;
    const auto [lower, upper] = box.Split();
    box = lower;
    boxes.push_back(upper);
  }
  std::vector<ColorPoint> colors(boxes.size());
  std::ranges::transform(boxes, colors.begin(), &CColorBox::Mean);
  return colors;
}

}  // namespace orvane
