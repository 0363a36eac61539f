#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/ado/row_key.h"
#include "platform/ado/row_table.h"

namespace orvane {

/// Finds the first row of a column that has a key, in constant time.
///
/// It is a hash table with open addressing, at most half full. A slot holds only a row's number
/// and a part of its key's hash, so the table of a large column still fits the processor's cache,
/// and a search looks at no value but the one that it finds.
class RowIndex {
 public:
  /// The values must outlive the index.
  explicit RowIndex(const RowValues& values);

  std::optional<std::size_t> FirstRowWith(const RowKey& key) const;

 private:
  struct Slot {
    static constexpr std::uint32_t kFree = UINT32_MAX;

    std::uint32_t row = kFree;
    std::uint32_t hash = 0;
  };

  /// The place of the slot that has the key, or else of the free one where it belongs.
  std::size_t PlaceOf(const RowKey& key, std::uint32_t hash) const;

  const RowValues& values_;
  std::vector<Slot> slots_;
};

}  // namespace orvane
