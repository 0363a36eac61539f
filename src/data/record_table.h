#pragma once

#include <memory>
#include <optional>

#include "data/data_source.h"
#include "server/bit_array.h"

namespace orvane {

class CRecordDirectory;
class CShapeRecord;
class CTableCursor;

/// A source that reaches its records by index, which is also their feature identifier. It says how
/// to read a record, and gets the searches and their cursors from here.
///
/// The reading operations are for those cursors, which ask only for an index below the count and
/// take an exception as a record that cannot be read.
class CRecordTable : public CDataSourceBase {
 public:
  ComPtr<CRecordCursor> SearchExtent(const DRect& box) final;
  ComPtr<CRecordCursor> SearchShape(const CSearchShape* shape, SearchMethod method,
                                    CExpression* filter) final;
  ComPtr<CRecordCursor> SearchAll() final;

  virtual int GetRecordCount() const = 0;

  /// Changes each time the source takes up other files, or finds those it holds changed: the
  /// records that a cursor made before found are then no longer the table's.
  unsigned GetFilesVersion() const { return files_version_; }

  void HoldFiles() final;
  void ReleaseFiles() final { --holds_; }

  /// True of a source that has lost its records to `Close` but still counts them.
  virtual bool IsClosed() const { return false; }

  /// False for a record that a search is to pass over, where reading it would end the search: a
  /// deleted row, and in a search by shape a row without one.
  virtual bool IsSearchable(int /*index*/, bool /*by_shape*/) { return true; }

  /// Fills the cursor's shape record. False from a source that keeps geometry objects instead.
  virtual bool ReadShape(int /*index*/, CShapeRecord& /*shape*/) { return false; }
  virtual ComPtr<IGeometry> GetShapeObject(int /*index*/) { return nullptr; }

  virtual ComPtr<CRecord> GetRecord(int index) = 0;

  /// Nothing for a record without a shape.
  virtual std::optional<DRect> GetRecordExtent(int index) = 0;

 protected:
  /// Whether the files are to be read as they are held, without a look whether they changed.
  bool AreFilesHeld() const { return holds_ > 0; }

  /// Ends every cursor made before.
  void FilesChanged() const { ++files_version_; }

 private:
  /// One bit to a record, set for those that may meet the box. Nothing without a usable index.
  virtual std::optional<CBitArray> SearchIndex(const DRect& /*box*/) { return std::nullopt; }

  /// The bounds of the records as they are now, for a search without an index. Null where they
  /// are to be read record by record.
  virtual std::shared_ptr<const CRecordDirectory> GetRecordDirectory() { return nullptr; }

  /// Over the records that may meet the box; over all when there is none.
  ComPtr<CTableCursor> MakeCursor(std::optional<DRect> box);

  mutable unsigned files_version_ = 0;
  int holds_ = 0;
};

}  // namespace orvane
