#include "data/cursors/record_directory.h"

#include <algorithm>

namespace orvane {

CRecordDirectory::CRecordDirectory(int count, const Reader& read) : bounds_(count) {
  for (int index = 0; index < count; ++index) {
    if (const std::optional<DRect> bounds = read(index)) bounds_[index] = *bounds;
  }
}

// The empty rectangle meets no box, not even one of NaN: its left is above its right whatever the
// box's sides are.
int CRecordDirectory::FindNext(const DRect& box, int first) const {
  for (int index = std::max(first, 0); index < size(); ++index) {
    if (box.Intersects(bounds_[index])) return index;
  }
  return size();
}

}  // namespace orvane
