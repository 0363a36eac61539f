#include "data/cursors/record_directory.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// What every box meets.
constexpr DRect kEverywhere{-kInfinity, kInfinity, kInfinity, -kInfinity};

bool HasNaN(const DRect& rect) {
  return std::isnan(rect.left) || std::isnan(rect.top) || std::isnan(rect.right) ||
         std::isnan(rect.bottom);
}

}  // namespace

// A box that meets a rectangle meets whatever lies around it: a side of NaN, in the box or in the
// rectangle, bounds nothing. So an empty rectangle, which meets no box, adds nothing to its run's,
// and one with NaN makes its run meet every box that is not empty.
CRecordDirectory::CRecordDirectory(int count, const Reader& read) : bounds_(std::max(count, 0)) {
  runs_.reserve((bounds_.size() + kRunLength - 1) / kRunLength);
  for (int index = 0; index < count; ++index) {
    if (index % kRunLength == 0) runs_.emplace_back();
    if (const std::optional<DRect> bounds = read(index)) bounds_[index] = *bounds;
    if (HasNaN(bounds_[index])) {
      runs_.back() = kEverywhere;
    } else if (runs_.back() != kEverywhere) {
      runs_.back().Union(bounds_[index]);
    }
  }
}

int CRecordDirectory::FindNext(const DRect& box, int first) const {
  if (box.IsEmpty()) return size();
  for (int index = std::max(first, 0); index < size();) {
    if (index % kRunLength == 0 && !box.Intersects(runs_[index / kRunLength])) {
      index += std::min(kRunLength, size() - index);
    } else if (box.Intersects(bounds_[index])) {
      return index;
    } else {
      ++index;
    }
  }
  return size();
}

}  // namespace orvane
