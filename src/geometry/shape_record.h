#pragma once

#include <span>

#include "geometry/geometry.h"
#include "server/buffered_file.h"
#include "server/mem_buffer.h"
#include "server/ref_counted.h"

namespace orvane {

/// A shape as a data source hands it out: loaded from the bytes of a shapefile record, or built
/// part by part. One object serves record after record. It keeps its storage, into which the points
/// are copied once so that they are aligned, and so it soon stops allocating.
///
/// A new one is a null shape, and so is one whose loading failed.
class CShapeRecord final : public CRefCounted<IGeometry> {
 public:
  /// The record number, the content length and the type code.
  static constexpr std::size_t kHeaderSize = 12;

  CShapeRecord() = default;
  CShapeRecord(const CShapeRecord&) = delete;
  CShapeRecord& operator=(const CShapeRecord&) = delete;

  /// The size in bytes, header included, that the record at the start of `bytes` claims.
  /// Throws when they do not hold a header, or the claim is less than one.
  static std::size_t RecordSize(std::span<const BYTE> bytes);

  /// Loads the record at the start of `bytes`, which may lie at any alignment. Throws, before it
  /// takes any memory, unless the bytes hold the record, the record holds what its counts claim,
  /// and its part starts ascend within its points. Z and M values are ignored.
  void LoadRecord(std::span<const BYTE> bytes);

  /// The same for the next record of a file.
  void LoadRecord(CBufferedFile& file);

  /// Begins a shape without parts.
  void Reset(ShapeType type);

  /// Adds a part and grows the extent by it. Points and multipoints have one part, which grows.
  void AddPart(std::span<const DPoint> points);

  ShapeType GetShapeType() const override { return type_; }
  BOOL GetExtent(DRect* extent) const override {
    *extent = type_ == mcPointShape ? DRect::Around(points_) : extent_;
    return type_ != kNullShape;
  }
  BOOL GetCenter(DPoint*) const override { return FALSE; }
  UINT GetPartCount() const override { return static_cast<UINT>(starts_.size()); }
  BOOL GetPartPointCount(UINT part, UINT* count) const override {
    if (part >= starts_.size()) return FALSE;
    const std::size_t end = part + 1 < starts_.size() ? starts_[part + 1] : points_.size();
    *count = static_cast<UINT>(end - starts_[part]);
    return TRUE;
  }
  BOOL GetPointCount(UINT* count) const override {
    *count = static_cast<UINT>(points_.size());
    return TRUE;
  }
  const DPoint* GetPartPoints(UINT part) const override {
    return part < starts_.size() ? points_.data() + starts_[part] : nullptr;
  }
  void SetExtent(const DRect* extent) override { extent_ = *extent; }

 private:
  ShapeType type_ = kNullShape;
  DRect extent_;
  std::span<UINT> starts_;
  std::span<DPoint> points_;
  CMemBuffer<UINT> start_storage_;
  CMemBuffer<DPoint> point_storage_;
};

}  // namespace orvane
