#include "data/mapinfo/tab_table.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>

#include "data/mapinfo/tab_shape_reader.h"
#include "platform/com/guard.h"
#include "platform/system/ascii.h"
#include "platform/system/byte_reader.h"
#include "platform/system/path.h"
#include "platform/system/saturate.h"
#include "server/lock_guard.h"
#include "server/paths.h"

namespace orvane {
namespace {

/// GDAL takes a path that begins with "/vsi" for an archive or a network address, and it puts a
/// table's folder in front of the file names inside the table. Behind "/." all are local files.
std::string LocalPath(std::string_view path) {
  return "/." + std::filesystem::absolute(NativePath(path)).native();
}

/// `gdal_path` as GDAL takes it.
GdalDataset OpenGdalDataset(const std::string& gdal_path) {
  static std::mutex opening;  // GDAL sets up much of its shared state on first use.
  constexpr const char* kDrivers[] = {"MapInfo File", nullptr};
  const CLockGuard lock(opening);
  return Require(CallGdal([&] {
    return GdalDataset(Gdal().GDALOpenEx(gdal_path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY,
                                         kDrivers, nullptr, nullptr));
  }));
}

GdalDataset OpenDataset(std::string_view path) { return OpenGdalDataset(LocalPath(path)); }

/// A copy of a table's files in GDAL's memory files, as long as it lasts.
class CMemoryTable {
 public:
  /// The ".tab" is given; the others are copied, those that are there.
  explicit CMemoryTable(std::string_view path, std::string tab) {
    static std::atomic<unsigned> tables;
    folder_ = "/vsimem/orvane-table-" + std::to_string(tables++) + '/';
    files_.emplace_back(folder_ + "t.tab", std::move(tab));
    for (const std::string_view extension : {".dat", ".map", ".id", ".ind"}) {
      const std::string companion = CompanionPath(path, extension);
      if (!std::filesystem::exists(NativePath(companion))) continue;
      const CFile file = CFile::Open(companion);
      Require(file.GetLength() <= kLargestCopy);
      const std::vector<BYTE> bytes = file.ReadAll();
      files_.emplace_back(folder_ + 't' + std::string(extension), std::string(AsText(bytes)));
    }
    for (auto& [name, bytes] : files_) {
      auto* data = reinterpret_cast<GByte*>(bytes.data());
      Gdal().VSIFCloseL(Gdal().VSIFileFromMemBuffer(name.c_str(), data, bytes.size(), FALSE));
    }
  }
  CMemoryTable(const CMemoryTable&) = delete;
  CMemoryTable& operator=(const CMemoryTable&) = delete;
  ~CMemoryTable() {
    for (const auto& file : files_) Gdal().VSIUnlink(file.first.c_str());
  }

  std::string path() const { return folder_ + "t.tab"; }

 private:
  static constexpr std::uint64_t kLargestCopy = 64 * 1024 * 1024;

  std::string folder_;
  std::vector<std::pair<std::string, std::string>> files_;
};

/// The table that GDAL opens first of those that a seamless table lists, by the first feature that
/// GDAL finds in the list, which it reads as a native table and trusts to have one.
std::string FirstTableAsGdalFindsIt(std::string_view path) {
  const std::vector<BYTE> bytes = CFile::Open(path).ReadAll();
  std::string tab;
  for (std::string_view text = AsText(bytes); !text.empty();) {
    const std::string_view line = text.substr(0, std::min(text.find('\n'), text.size() - 1) + 1);
    if (!StartsWithIgnoringCase(TrimSpace(line), R"("\IsSeamless")")) tab += line;
    text.remove_prefix(line.size());
  }
  const CMemoryTable list(path, std::move(tab));
  const GdalDataset dataset = OpenGdalDataset(list.path());
  return CallGdal([&] {
    const OGRLayerH layer = Require(Gdal().GDALDatasetGetLayer(dataset.get(), 0));
    const GdalFeature first(Require(Gdal().OGR_L_GetNextFeature(layer)));
    const int field = Gdal().OGR_F_GetFieldIndex(first.get(), "Table");
    Require(field >= 0);
    const char* name = Require(Gdal().OGR_F_GetFieldAsString(first.get(), field));
    return MakePath(GetFileDirectory(path), name);
  });
}

/// GDAL opens a seamless table's first table as a native one, and goes on as if that had worked.
/// So whatever it could open first must open alone: a native table, or the seamless table's own
/// list, which GDAL has opened just before as a native table.
void RequireFirstTablesOpen(std::string_view path) {
  std::vector<std::string> tables = ReadFirstSeamlessTables(path);
  tables.push_back(FirstTableAsGdalFindsIt(path));
  for (const std::string& table : tables) {
    const TabHeader::Kind kind = ReadTabHeader(table).kind;
    if (kind == TabHeader::Kind::kSeamless &&
        std::filesystem::equivalent(NativePath(table), NativePath(path))) {
      continue;
    }
    Require(kind == TabHeader::Kind::kNative);
    const GdalDataset alone = OpenDataset(table);
    Require(CallGdal([&] { return Gdal().GDALDatasetGetLayer(alone.get(), 0); }));
  }
}

/// Throws for a table that GDAL cannot be trusted to open.
const TabHeader& RequireOpenable(std::string_view path, const TabHeader& header) {
  if (header.kind == TabHeader::Kind::kSeamless) RequireFirstTablesOpen(path);
  return header;
}

}  // namespace

CTabTable::CTabTable(std::string_view path)
    : header_(ReadTabHeader(path)),
      dataset_((RequireOpenable(path, header_), OpenDataset(path))),
      layer_(Require(CallGdal([&] { return Gdal().GDALDatasetGetLayer(dataset_.get(), 0); }))),
      definition_(Require(Gdal().OGR_L_GetLayerDefn(layer_))),
      fields_(MakeRef<CTabFields>(
          definition_, ReadFieldCharsets(path, header_, Gdal().OGR_FD_GetFieldCount(definition_)))),
      extent_(ReadExtent()) {
  if (header_.kind != TabHeader::Kind::kSeamless) {
    record_count_ = CountRows();
    shape_type_ = DeclaredShapeType(path);
  } else {
    seamless_charsets_ = ReadSeamlessCharsets(path, header_);
    if (!seamless_charsets_.empty()) fields_ = FieldsWithCharset(seamless_charsets_.front());
  }
  if (shape_type_ == kNullShape) SurveyFeatures();

  // This throws when the files end before the rows that they claim. It comes last because GDAL
  // cannot take a view back to its first feature.
  if (record_count_ > 0) GetRecord(record_count_ - 1);
}

ComPtr<CTabRecord> CTabTable::GetRecord(int index) {
  if (!last_record_ || last_record_->index() != index) {
    const GIntBig id = seamless_ids_.empty() ? index + 1 : seamless_ids_[index];
    GdalFeature feature = ReadFeature(id);
    last_record_ = MakeRef<CTabRecord>(index, std::move(feature),
                                       seamless_ids_.empty() ? fields_ : SeamlessFields(id));
  }
  return last_record_;
}

const ComPtr<CTabFields>& CTabTable::SeamlessFields(GIntBig id) {
  // GDAL numbers a feature of a seamless table by the row of its table, in the upper half.
  const GIntBig row = (id >> 32) - 1;
  if (row < 0 || std::cmp_greater_equal(row, seamless_charsets_.size())) return fields_;
  return FieldsWithCharset(seamless_charsets_[row]);
}

const ComPtr<CTabFields>& CTabTable::FieldsWithCharset(bool texts_in_utf8) {
  ComPtr<CTabFields>& fields = seamless_fields_[texts_in_utf8];
  if (!fields) {
    const int count = Gdal().OGR_FD_GetFieldCount(definition_);
    fields = MakeRef<CTabFields>(definition_, std::vector<bool>(count, texts_in_utf8));
  }
  return fields;
}

void CTabTable::Close() {
  last_record_ = nullptr;
  layer_ = nullptr;
  dataset_.reset();
}

DRect CTabTable::ReadExtent() const {
  OGREnvelope box;
  Require(CallGdal([&] { return Gdal().OGR_L_GetExtent(layer_, &box, TRUE) == OGRERR_NONE; }));
  return {box.MinX, box.MaxY, box.MaxX, box.MinY};
}

int CTabTable::CountRows() const {
  const GIntBig count = CallGdal([&] { return Gdal().OGR_L_GetFeatureCount(layer_, FALSE); });
  return Saturate(std::max<GIntBig>(count, 0));
}

ShapeType CTabTable::DeclaredShapeType(std::string_view path) const {
  const ShapeType type = ToLayerType(Gdal().OGR_L_GetGeomType(layer_));
  if (type != kNullShape || header_.kind != TabHeader::Kind::kNative) return type;

  // GDAL calls the type of a table of regions unknown, as it does that of a mixed one.
  const int regions = TryOr(0, [&] { return ReadRegionCount(path); });
  return regions > 0 && regions == record_count_ ? mcPolygonShape : kNullShape;
}

void CTabTable::SurveyFeatures() {
  const auto next = [&] { return GdalFeature(Gdal().OGR_L_GetNextFeature(layer_)); };
  while (const GdalFeature feature = CallGdal(next)) {
    if (header_.kind == TabHeader::Kind::kSeamless) {
      seamless_ids_.push_back(Gdal().OGR_F_GetFID(feature.get()));
      record_count_ = Saturate(seamless_ids_.size());
    }
    if (const OGRGeometryH geometry = Gdal().OGR_F_GetGeometryRef(feature.get())) {
      const ShapeType type = ToLayerType(Gdal().OGR_G_GetGeometryType(geometry));
      if (type == kNullShape || (shape_type_ != kNullShape && type != shape_type_)) {
        throw CArchiveException();
      }
      shape_type_ = type;
    }
  }
  if (shape_type_ == kNullShape) throw CArchiveException();
}

GdalFeature CTabTable::ReadFeature(GIntBig id) const {
  return CallGdal([&] { return GdalFeature(Gdal().OGR_L_GetFeature(layer_, id)); });
}

}  // namespace orvane
