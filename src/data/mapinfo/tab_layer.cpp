#include "data/mapinfo/tab_layer.h"

#include "coordsys/coord_system_data.h"
#include "data/file_watch.h"
#include "data/index/stx_index_reader.h"
#include "data/mapinfo/tab_shape_reader.h"
#include "data/mapinfo/tab_table.h"
#include "platform/com/guard.h"
#include "platform/system/path.h"
#include "server/paths.h"

namespace orvane {
namespace {

/// The files of a native table that are read: a seamless table's or a view's own tables are not
/// looked at again.
constexpr std::string_view kTableExtensions[] = {".tab", ".dat", ".map", ".id", kTabIndexExtension,
                                                 ".tpj"};

/// A table kept open follows its files as a shapefile does: each search, and each look at its
/// extent or fields, first finds whether they are still those that it opened, as they were, and
/// opens them anew when not. When that fails, it goes on with what it holds and tries again.
class CTabLayer final : public CRecordTable {
 public:
  CTabLayer(std::string_view path, bool use_index)
      : path_(path), use_index_(use_index), opened_(std::make_unique<Opened>(path, use_index)) {
    fields_ = opened_->table.GetFieldInfo();
    TakeFileCoordSystem(opened_->coord_system);
  }

  SourceKind GetSourceKind() const override { return SourceKind::kMapInfoTable; }
  ShapeType GetShapeType() const override { return opened_->table.shape_type(); }

  DRect GetExtent() const override {
    Follow();
    return opened_->table.extent();
  }

  const CFieldInfo& GetFieldInfo() const override {
    Follow();
    return fields_;
  }

  void Close() override {
    opened_->table.Close();
    opened_->index.reset();
  }

  int GetRecordCount() const override { return opened_->table.record_count(); }
  bool IsClosed() const override { return opened_->table.IsClosed(); }

  bool IsSearchable(int index, bool by_shape) override {
    const ComPtr<CTabRecord> record = opened_->table.GetRecord(index);
    return !record->IsDeleted() && (!by_shape || CTabShapeReader::CanRead(record->geometry()));
  }

  /// A row without an object, or deleted, has a null shape, as a shapefile's record may.
  bool ReadShape(int index, CShapeRecord& shape) override {
    const ComPtr<CTabRecord> record = opened_->table.GetRecord(index);
    if (record->geometry()) return shape_reader_.Read(record->geometry(), shape);
    shape.Reset(kNullShape);
    return true;
  }

  ComPtr<CRecord> GetRecord(int index) override { return opened_->table.GetRecord(index); }

  std::optional<DRect> GetRecordExtent(int index) override {
    return CTabShapeReader::GetExtent(opened_->table.GetRecord(index)->geometry());
  }

 private:
  struct Opened {
    Opened(std::string_view path, bool use_index) : watch(NativePaths(path)), table(path) {
      if (use_index) {
        index = OpenCompanion<CStxIndexReader>(whole, [&] {
          return CStxIndexReader::Open(path, kTabIndexExtension, table.record_count());
        });
      }
      coord_system = ReadCoordSystemFile(whole, CompanionPath(path, ".tpj"));
      watch.Confirm();
    }

    static std::vector<std::string> NativePaths(std::string_view path) {
      std::vector<std::string> paths;
      for (const std::string_view extension : kTableExtensions) {
        paths.push_back(NativePath(CompanionPath(path, extension)));
      }
      return paths;
    }

    CFileWatch watch;
    CTabTable table;
    std::optional<CStxIndexReader> index;
    ComPtr<CCoordSystemData> coord_system;
    bool whole = true;
  };

  void Follow() const {
    if (IsClosed() || AreFilesHeld() ||
        TryOr(false, [&] { return opened_->whole && opened_->watch.IsCurrent(); })) {
      return;
    }
    if (auto opened = TryOr(nullptr, [&] { return std::make_unique<Opened>(path_, use_index_); })) {
      fields_ = opened->table.GetFieldInfo();
      TakeFileCoordSystem(opened->coord_system);
      const bool others = !opened->watch.SawSame(opened_->watch) ||
                          opened->table.record_count() != opened_->table.record_count();
      opened_ = std::move(opened);
      if (others) FilesChanged();
    }
  }

  std::optional<CBitArray> SearchIndex(const DRect& box) override {
    return opened_->index ? opened_->index->Search(box) : std::nullopt;
  }

  std::string path_;
  bool use_index_;
  // The table as last opened, which a look at its files may replace.
  mutable std::unique_ptr<Opened> opened_;
  mutable CFieldList fields_;
  CTabShapeReader shape_reader_;
};

}  // namespace

ComPtr<CRecordTable> OpenTabLayer(std::string_view path, bool use_index) {
  return MakeRef<CTabLayer>(path, use_index);
}

ComPtr<CDataSourceBase> CreateTabLayer(std::string_view path) {
  return TryOr(nullptr, [&] { return OpenTabLayer(path, /*use_index=*/true); });
}

}  // namespace orvane
