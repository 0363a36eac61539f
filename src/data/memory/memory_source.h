#pragma once

#include <utility>
#include <vector>

#include "data/memory/memory_record.h"
#include "data/record_table.h"

namespace orvane {

/// A source that a script builds in memory: a list of items, each a `Geometry` with its record.
/// Closing it empties it.
template <class Geometry>
class CMemorySource : public CRecordTable {
 public:
  /// Set by the script, whatever it adds.
  LayerType layer_type = mcPointLayer;

  LONG GetItemCount() const { return static_cast<LONG>(items_.size()); }

  ShapeType GetShapeType() const final { return static_cast<ShapeType>(layer_type); }
  const CFieldInfo& GetFieldInfo() const final { return CMemoryRecord::Fields(); }
  ComPtr<CRecord> GetRecord(int index) final { return items_[index].record; }

  /// Measured when it is first asked for after the list has changed.
  DRect GetExtent() const final {
    if (extent_.IsEmpty()) {
      for (const Item& item : items_) extent_.Union(ExtentOf(item.geometry));
    }
    return extent_;
  }

  void Close() final {
    items_ = std::vector<Item>();
    extent_.SetEmpty();
  }

 protected:
  void Add(Geometry geometry, ComPtr<CMemoryRecord> record) {
    items_.push_back({std::move(geometry), std::move(record)});
    extent_.SetEmpty();
  }

  const Geometry& GeometryAt(int index) const { return items_[index].geometry; }

 private:
  struct Item {
    Geometry geometry;
    ComPtr<CMemoryRecord> record;
  };

  virtual DRect ExtentOf(const Geometry& geometry) const = 0;

  std::vector<Item> items_;
  mutable DRect extent_;
};

}  // namespace orvane
