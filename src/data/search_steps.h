#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "data/data_source.h"

// What the searches of all sources do alike, whatever identifies their records.

namespace orvane {

/// Whether the cursor's current record passes what `CDataSourceBase::SearchShape` asks of it.
/// Throws when the record cannot be read.
bool PassesSearch(CRecordCursor& cursor, const CSearchShape* shape, SearchMethod method,
                  CExpression* filter);

/// Orders identifiers by the distance that `measure` gives each, nearest first. Equal ones keep
/// their order, and NaN comes last. When `measure` throws, the list stays as it was.
template <class Id>
void SortNearestFirst(std::vector<Id>& ids, const auto& measure) {
  std::vector<std::pair<double, Id>> measured;
  measured.reserve(ids.size());
  for (const Id& id : ids) {
    const double distance = measure(id);
    measured.emplace_back(std::isnan(distance) ? HUGE_VAL : distance, id);
  }
  std::ranges::stable_sort(measured, {}, &std::pair<double, Id>::first);
  std::ranges::transform(measured, ids.begin(), &std::pair<double, Id>::second);
}

}  // namespace orvane
