#include "data/cursors/record_directory.h"

#include <algorithm>

namespace orvane {

CRecordDirectory::CRecordDirectory(int count, const Reader& read)
    : bounds_(count), kinds_(count, kNullShape) {
  for (int index = 0; index < count; ++index) {
    if (const std::optional<Entry> entry = read(index)) {
      kinds_[index] = static_cast<std::int8_t>(entry->kind);
      bounds_[index] = entry->bounds;
    }
  }
}

int CRecordDirectory::FindNext(const DRect& box, int first) const {
  for (int index = std::max(first, 0); index < size(); ++index) {
    if (kinds_[index] != kNullShape && box.Intersects(bounds_[index])) return index;
  }
  return size();
}

}  // namespace orvane
