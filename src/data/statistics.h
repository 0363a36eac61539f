#pragma once

#include <string_view>

#include "data/record_cursor.h"
#include "server/server_object.h"
#include "typelib/statistics.h"

namespace orvane {

struct CStatisticsData {
  double sum = 0, min = 0, max = 0, mean = 0;
  double standard_deviation = 0;  ///< That of a sample.
  LONG count = 0;
};

/// Summarises a field over all of the cursor's records, leaving out Nulls; the mean of only Nulls
/// is NaN. All is 0 without records or without the field, and when a value is no number.
CStatisticsData CalculateFieldStatistics(CRecordCursor& cursor, std::string_view field_name);

class CStatistics final : public CServerObject<kStatisticsClass, IStatistics> {
 public:
  explicit CStatistics(const CStatisticsData& data = {}) : data_(data) {}

  HRESULT get_Max(double* max) override { return Return(max, data_.max); }
  HRESULT get_Min(double* min) override { return Return(min, data_.min); }
  HRESULT get_Sum(double* sum) override { return Return(sum, data_.sum); }
  HRESULT get_Mean(double* mean) override { return Return(mean, data_.mean); }
  HRESULT get_Count(LONG* count) override { return Return(count, data_.count); }
  HRESULT get_StDev(double* deviation) override {
    return Return(deviation, data_.standard_deviation);
  }

 private:
  CStatisticsData data_;
};

}  // namespace orvane
