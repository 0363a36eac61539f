#include "data/mapinfo/tab_layer.h"

#include "data/index/stx_index_reader.h"
#include "data/mapinfo/tab_shape_reader.h"
#include "data/mapinfo/tab_table.h"
#include "platform/com/guard.h"
#include "server/paths.h"

namespace orvane {
namespace {

class CTabLayer final : public CRecordTable {
 public:
  CTabLayer(std::string_view path, bool use_index) : table_(path) {
    if (use_index) {
      index_ = TryOr(std::nullopt, [&] {
        return CStxIndexReader::Open(path, kTabIndexExtension, GetRecordCount());
      });
    }
    LoadCoordSystem(CompanionPath(path, ".tpj"));
  }

  SourceKind GetSourceKind() const override { return SourceKind::kMapInfoTable; }
  ShapeType GetShapeType() const override { return table_.shape_type(); }
  DRect GetExtent() const override { return table_.extent(); }
  const CFieldInfo& GetFieldInfo() const override { return table_.GetFieldInfo(); }

  void Close() override {
    table_.Close();
    index_.reset();
  }

  int GetRecordCount() const override { return table_.record_count(); }
  bool IsClosed() const override { return table_.IsClosed(); }

  bool IsSearchable(int index, bool by_shape) override {
    const ComPtr<CTabRecord> record = table_.GetRecord(index);
    return record && (!by_shape || CTabShapeReader::CanRead(record->geometry()));
  }

  bool ReadShape(int index, CShapeRecord& shape) override {
    const ComPtr<CTabRecord> record = table_.GetRecord(index);
    return record && shape_reader_.Read(record->geometry(), shape);
  }

  ComPtr<CRecord> GetRecord(int index) override { return table_.GetRecord(index); }

  std::optional<DRect> GetRecordExtent(int index) override {
    const ComPtr<CTabRecord> record = table_.GetRecord(index);
    return record ? CTabShapeReader::GetExtent(record->geometry()) : std::nullopt;
  }

 private:
  std::optional<CBitArray> SearchIndex(const DRect& box) override {
    return index_ ? index_->Search(box) : std::nullopt;
  }

  CTabTable table_;
  CTabShapeReader shape_reader_;
  std::optional<CStxIndexReader> index_;
};

}  // namespace

ComPtr<CRecordTable> OpenTabLayer(std::string_view path, bool use_index) {
  return MakeRef<CTabLayer>(path, use_index);
}

ComPtr<CDataSourceBase> CreateTabLayer(std::string_view path) {
  return TryOr(nullptr, [&] { return OpenTabLayer(path, /*use_index=*/true); });
}

}  // namespace orvane
