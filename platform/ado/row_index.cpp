/*
 * Builds a hash table of row numbers over one column and searches it. Both go through `PlaceOf`,
 * so a key is sought along the same slots in which it was placed.
 */
#include "platform/ado/row_index.h"

#include <bit>

namespace orvane {

// A power of two lets a mask replace division: 5 values give 16 slots, and no values give 1, which
// stays free and ends a search.
RowIndex::RowIndex(const RowValues& values)
    : values_(values), slots_(std::bit_ceil(2 * values.size())) {
  for (std::uint32_t row = 0; row < values.size(); ++row) {
    const RowKey key(values[row]);
    if (!key) continue;
    const auto hash = static_cast<std::uint32_t>(key.Hash());
    Slot& slot = slots_[PlaceOf(key, hash)];
    // A taken slot already holds an earlier row with the same key, which must stay the answer.
    if (slot.row == Slot::kFree) slot = {row, hash};
  }
}

std::optional<std::size_t> RowIndex::FirstRowWith(const RowKey& key) const {
  const Slot& slot = slots_[PlaceOf(key, static_cast<std::uint32_t>(key.Hash()))];
  return slot.row == Slot::kFree ? std::nullopt : std::optional<std::size_t>(slot.row);
}

std::size_t RowIndex::PlaceOf(const RowKey& key, std::uint32_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t place = hash & mask;; place = (place + 1) & mask) {
    const Slot& slot = slots_[place];
    if (slot.row == Slot::kFree || (slot.hash == hash && RowKey(values_[slot.row]) == key)) {
      return place;
    }
  }
}

}  // namespace orvane
