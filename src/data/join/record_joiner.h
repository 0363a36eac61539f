#pragma once

#include <utility>

#include "data/join/related_record.h"

namespace orvane {

/// Joins record after record into one object, for as long as nobody else keeps that.
class CRecordJoiner {
 public:
  explicit CRecordJoiner(CRelatedTable& table) : table_(&table) {}

  /// Null for null. Without relates it is the base's record itself.
  ComPtr<CRecord> MakeJoinedRecord(ComPtr<CRecord> base) {
    if (!base || table_->relates().empty()) return base;
    MakeUnshared(record_, *table_);
    record_->Join(std::move(base));
    return record_;
  }

  /// Lets go of the records that were joined last, so that their sources can fill them again.
  void ReleaseParts() {
    if (record_ && !record_->IsShared()) record_->ReleaseParts();
  }

 private:
  ComPtr<CRelatedTable> table_;
  ComPtr<CRelatedRecord> record_;
};

}  // namespace orvane
