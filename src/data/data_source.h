#pragma once

#include <string_view>
#include <utility>

#include "data/expression.h"
#include "data/field_info.h"
#include "data/record_cursor.h"

namespace orvane {

class CCoordSystemData;
class CSearchShape;

enum class SourceKind { kShapefile, kAdoRecordset, kDynamicPoints, kMapInfoTable, kDynamicLayer };

/// Asked of an object that can be added to a map as a layer, it gives not an interface of that
/// object but its data source: `Query<CDataSourceBase>(object)`.
inline constexpr IID IID_ILayerSource = Guid("{DCD63B81-989A-11D4-A1D1-E42B373BCC40}");

/// Where the features of a layer come from. No operation throws; a search that fails gives null.
class CDataSourceBase : public CRefCounted<> {
 public:
  static constexpr IID kIid = IID_ILayerSource;

  virtual SourceKind GetSourceKind() const = 0;

  /// `kNullShape` for a kind of shape that cannot be drawn.
  virtual ShapeType GetShapeType() const = 0;

  /// Empty when the source does not know it. A source over files that may be written while it is
  /// open takes up what was written here, and in `GetFieldInfo`; each search asks for the extent
  /// first.
  virtual DRect GetExtent() const = 0;

  /// Valid until the source is closed.
  virtual const CFieldInfo& GetFieldInfo() const = 0;

  /// The records whose bounds meet the box, and perhaps some more.
  virtual ComPtr<CRecordCursor> SearchExtent(const DRect& box) = 0;

  /// The records that lie inside the shape (`mcInside`) or meet it (any other method), and pass
  /// the filter. Either may be null. There is no cursor when no record passes.
  virtual ComPtr<CRecordCursor> SearchShape(const CSearchShape* shape, SearchMethod method,
                                            CExpression* filter) = 0;

  virtual ComPtr<CRecordCursor> SearchAll() = 0;

  /// Lets go of the data. Cursors that are still held then read nothing.
  virtual void Close() = 0;

  /// Until as many `ReleaseFiles`, a source over files reads those that it holds now, and looks no
  /// more whether they changed: so that one drawing, or one search, reads one version of them.
  virtual void HoldFiles() {}
  virtual void ReleaseFiles() {}

  /// Null for none. It then stays, whatever the data's files say later.
  virtual void SetCoordSystem(CCoordSystemData* system);
  virtual CCoordSystemData* GetCoordSystem() const { return coord_system_.get(); }

 protected:
  CDataSourceBase();
  ~CDataSourceBase() override;

  /// Takes the coordinate system that the data's own files give, null for none, unless a caller
  /// has set one.
  void TakeFileCoordSystem(ComPtr<CCoordSystemData> system) const;

 private:
  mutable ComPtr<CCoordSystemData> coord_system_;  ///< Files that are followed may bring another.
  bool set_by_caller_ = false;
};

/// Holds the files of a source, if any, for the length of its own life.
class CHeldFiles {
 public:
  explicit CHeldFiles(ComPtr<CDataSourceBase> source) : source_(std::move(source)) {
    if (source_) source_->HoldFiles();
  }
  CHeldFiles(const CHeldFiles&) = delete;
  CHeldFiles& operator=(const CHeldFiles&) = delete;
  ~CHeldFiles() {
    if (source_) source_->ReleaseFiles();
  }

 private:
  ComPtr<CDataSourceBase> source_;
};

}  // namespace orvane
