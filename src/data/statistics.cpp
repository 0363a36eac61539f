/*
 * Gathers one field of the cursor's records as doubles, then works out the figures from that list.
 * The values are held in memory because the deviation needs the finished mean before it can sum
 * any squares. A check that fails during the reading ends the whole calculation, so the caller
 * gets zeros and not figures from some of the records.
 */
#include "data/statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "platform/com/variant_change_type.h"
#include "server/exceptions.h"

namespace orvane {
namespace {

std::vector<double> ReadNumbers(CRecordCursor& cursor, std::string_view field_name) {
  Require(cursor.MoveFirst());
  const int field =
      *Require(FindFieldIndex(Require(cursor.GetRecord())->GetFieldInfo(), field_name));
  std::vector<double> numbers;
  do {
    const ComPtr<CRecord> record = Require(cursor.GetRecord());
    // In a do-while loop, continue jumps to the condition, so the cursor still moves on from a
    // skipped record.
    if (record->IsDeleted()) continue;
    Variant value = *Require(record->GetFieldAsVariant(field));
    if (value.vt == VT_NULL) continue;
    Require(SUCCEEDED(VariantChangeType(&value, &value, 0, VT_R8)));
    numbers.push_back(value.dblVal);
  } while (cursor.MoveNext());
  return numbers;
}

double SampleStandardDeviation(std::span<const double> numbers, double mean) {
  if (numbers.size() < 2) return 0;
  double squares = 0;
  for (const double number : numbers) squares += (number - mean) * (number - mean);
  // For 2, 4 and 6 the mean is 4 and the squares sum to 8; 8 / 2 is 4, so the deviation is 2.
  return std::sqrt(squares / static_cast<double>(numbers.size() - 1));
}

CStatisticsData Summarise(std::span<const double> numbers) {
  if (numbers.empty()) return {.mean = std::numeric_limits<double>::quiet_NaN()};
  const auto count = static_cast<LONG>(numbers.size());
  const double sum = std::accumulate(numbers.begin(), numbers.end(), 0.0);
  return {.sum = sum,
          .min = std::ranges::min(numbers),
          .max = std::ranges::max(numbers),
          .mean = sum / count,
          .standard_deviation = SampleStandardDeviation(numbers, sum / count),
          .count = count};
}

}  // namespace

CStatisticsData CalculateFieldStatistics(CRecordCursor& cursor, std::string_view field_name) {
  return TryOr(CStatisticsData(), [&] { return Summarise(ReadNumbers(cursor, field_name)); });
}

}  // namespace orvane
