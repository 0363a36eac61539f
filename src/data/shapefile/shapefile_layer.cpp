#include "data/shapefile/shapefile_layer.h"

#include <algorithm>
#include <array>
#include <utility>

#include "coordsys/coord_system_data.h"
#include "data/file_watch.h"
#include "geometry/bounding_box.h"
#include "geometry/shape_record.h"
#include "geometry/shape_type_code.h"
#include "platform/com/guard.h"
#include "platform/system/path.h"
#include "platform/system/saturate.h"
#include "server/paths.h"

namespace orvane {
namespace {

/// The companion files that a source reads, in the order of `CShapefileLayer::Files::seen`.
constexpr std::array<std::string_view, 5> kExtensions{".shp", ".shx", ".dbf",
                                                      kShapefileIndexExtension, ".prj"};

using Versions = std::array<std::optional<FileVersion>, kExtensions.size()>;

/// Where the files of a shapefile lie, as the system names them.
struct Places {
  explicit Places(std::string_view path) {
    for (std::size_t i = 0; i < kExtensions.size(); ++i) {
      files[i] = NativePath(CompanionPath(path, kExtensions[i]));
    }
  }

  static std::string FolderOf(std::string_view path) {
    const std::string directory = GetFileDirectory(path);
    return NativePath(directory.empty() ? "." : directory);
  }

  Versions Look() const {
    Versions versions;
    for (std::size_t i = 0; i < kExtensions.size(); ++i) versions[i] = VersionAt(files[i]);
    return versions;
  }

  std::array<std::string, kExtensions.size()> files;
};

/// Records the version of a file that was just opened, before anything is read of it.
CFile Opened(CFile file, std::optional<FileVersion>& seen) {
  seen = file.GetVersion();
  return file;
}

int CountRecords(const CBufferedFile& shx) {
  if (shx.GetLength() < ShapefileHeader::kSize) return 0;
  return Saturate((shx.GetLength() - ShapefileHeader::kSize) / kShxEntrySize);
}

/// Keeps the header's bytes, and gives them.
std::span<const BYTE> Keep(std::span<const BYTE> header, ShapefileVersion& version) {
  std::ranges::copy(header.first(version.header.size()), version.header.begin());
  return header;
}

}  // namespace

/// The files of one opening, and what was read of them then.
///
/// Looking whether they are still current takes a status of the folder and of each file held:
/// while the folder stays as it was, settled, no name in it has come, gone or moved to another
/// file. Otherwise each name is looked up again. A version is settled by the time taken before its
/// status (`FileVersion::IsSettled`).
struct CShapefileLayer::Files {
  Files(std::string_view path, bool use_index);

  /// Whether the files at the paths are still these, as they were, and were opened whole.
  bool AreCurrent(std::string_view path);

  /// Whether the geometry file and the record index are still as they were opened.
  bool AreAsOpened() const {
    return shp.file().GetVersion() == version.shp && shx.file().GetVersion() == version.shx;
  }

  /// Whether the files held, and those there that are not, are as they were seen.
  bool AreAsSeen(std::string_view path) const;

  FileVersion::Time looked;  ///< Before any status was taken.
  std::string folder_path;
  /// A version of the folder that had settled when it was taken, and under which the names
  /// stood for the files seen. Nothing while there is none.
  std::optional<FileVersion> folder;
  /// What was at the paths when they were opened: nothing where there was no file.
  Versions seen;
  CBufferedFile shp;
  ShapefileVersion version;
  ShapefileHeader header;
  CBufferedFile shx;
  int record_count;
  std::optional<CDbfTable> dbf;
  std::optional<CStxIndexReader> index;
  ComPtr<CCoordSystemData> coord_system;
  /// False when a file that was there could not be read for a reason that may pass.
  bool whole = true;
  /// Whether the files were settled, and stayed as they were while they were read.
  bool steady = false;
};

CShapefileLayer::Files::Files(std::string_view path, bool use_index)
    : looked(std::chrono::steady_clock::now()),
      folder_path(Places::FolderOf(path)),
      folder(FolderVersionAt(folder_path)),
      shp(Opened(CFile::Open(path), seen[0])),
      header(ShapefileHeader::Read(Keep(shp.Take(ShapefileHeader::kSize), version))),
      shx(Opened(CFile::Open(CompanionPath(path, ".shx")), seen[1])),
      record_count(CountRecords(shx)) {
  version.shp = *seen[0];
  version.shx = *seen[1];
  const std::string dbf_path = NativePath(CompanionPath(path, ".dbf"));
  if ((seen[2] = VersionAt(dbf_path))) {
    dbf = OpenCompanion<CDbfTable>(whole, [&] {
      return std::optional<CDbfTable>(std::in_place, Opened(CFile::Open(dbf_path), seen[2]),
                                      ReadCodePageFile(dbf_path));
    });
  }
  seen[3] = VersionAt(NativePath(CompanionPath(path, kShapefileIndexExtension)));
  if (seen[3] && dbf && use_index) {
    index = OpenCompanion<CStxIndexReader>(
        whole, [&] { return CStxIndexReader::Open(path, kShapefileIndexExtension, record_count); });
  }
  const std::string prj_path = NativePath(CompanionPath(path, ".prj"));
  if ((seen[4] = VersionAt(prj_path)) && dbf) coord_system = ReadCoordSystemFile(whole, prj_path);
  // A file that changed within a tick of the clock may have changed again without a trace, before
  // or while it was read: such files are opened anew at the next look.
  steady = AreAsSeen(path) && std::ranges::all_of(seen, [&](const auto& found) {
             return !found || found->IsSettled(looked);
           });
  if (folder && !folder->IsSettled(looked)) folder.reset();
}

bool CShapefileLayer::Files::AreAsSeen(std::string_view path) const {
  const auto unheld_is_as_seen = [&](std::size_t i) {
    return !seen[i] || VersionAt(NativePath(CompanionPath(path, kExtensions[i]))) == seen[i];
  };
  const auto is_as_seen = [&](std::size_t i, const auto& held) {
    return held ? held->GetVersion() == seen[i] : unheld_is_as_seen(i);
  };
  return shp.file().GetVersion() == seen[0] && shx.file().GetVersion() == seen[1] &&
         is_as_seen(2, dbf) && is_as_seen(3, index) && unheld_is_as_seen(4);
}

// Order matters: a name that changes after the folder's status was taken changes the folder again.
bool CShapefileLayer::Files::AreCurrent(std::string_view path) {
  if (!whole || !steady) return false;
  const FileVersion::Time now = std::chrono::steady_clock::now();
  const std::optional<FileVersion> folder_now = FolderVersionAt(folder_path);
  if (folder_now && folder_now == folder) return AreAsSeen(path);
  if (Places(path).Look() != seen) return false;
  if (folder_now && folder_now->IsSettled(now)) folder = folder_now;
  return true;
}

CShapefileLayer::CShapefileLayer(std::string_view path, bool use_index)
    : path_(path), use_index_(use_index) {
  Take(std::make_unique<Files>(path, use_index));
}

CShapefileLayer::~CShapefileLayer() = default;

// Everything that the first opening read is read again: a failure that has passed leaves nothing
// missing, the coordinate system included. Files opened anew only because they had not settled
// may still be those held, as they were: the records that cursors found are then still there.
void CShapefileLayer::Take(std::unique_ptr<Files> files) const {
  const bool others = !files_ || files->seen != files_->seen || files->version != files_->version;
  header_ = files->header;
  record_count_ = files->record_count;
  fields_ = files->dbf ? files->dbf->GetFieldInfo() : CFieldList();
  TakeFileCoordSystem(files->coord_system);
  files_ = std::move(files);
  if (others) FilesChanged();
}

DRect CShapefileLayer::GetExtent() const {
  Follow();
  return header_.extent;
}

const CFieldInfo& CShapefileLayer::GetFieldInfo() const {
  Follow();
  return fields_;
}

void CShapefileLayer::Close() {
  files_.reset();
  fields_ = CFieldList();
}

// Opening anew fails while a file is being written, or when descriptors have run out: the files
// held are then read as they are now, and the next look tries again.
void CShapefileLayer::Follow() const {
  if (!files_ || AreFilesHeld() || TryOr(false, [&] { return files_->AreCurrent(path_); })) return;
  if (std::unique_ptr<Files> files =
          TryOr(nullptr, [&] { return std::make_unique<Files>(path_, use_index_); })) {
    Take(std::move(files));
    return;
  }
  files_->steady = false;  // Its record bounds are not to be kept.
  TryOr(false, [&] {
    files_->shp.Refresh();
    files_->shx.Refresh();
    const int count = CountRecords(files_->shx);
    if (count != record_count_) FilesChanged();
    record_count_ = count;
    return true;
  });
}

CShapefileLayer::Files& CShapefileLayer::files() const {
  if (!files_) throw CFileException(EBADF);
  return *files_;
}

bool CShapefileLayer::ReadShape(int index, CShapeRecord& shape) {
  CBufferedFile& file = SeekRecord(index);
  const std::size_t size = CShapeRecord::RecordSize(file.Peek(CShapeRecord::kHeaderSize));
  if (size <= CBufferedFile::kLargestWindow) {
    shape.LoadRecord(file.Take(size));
  } else {
    shape.LoadRecord(file);
  }
  return true;
}

ComPtr<CRecord> CShapefileLayer::GetRecord(int index) {
  return files_ && files_->dbf ? files_->dbf->GetRecord(index) : nullptr;
}

std::optional<DRect> CShapefileLayer::GetRecordExtent(int index) {
  CBufferedFile& record = SeekRecord(index);
  record.Take(kShpRecordHeaderSize);  // Not skipped: reading the shape finds it in the window then.
  const ShapeType type = ShpTypeToShapeType(record.ReadValue<LONG>());
  if (type == kNullShape) return std::nullopt;
  if (type != mcPointShape) return BoundingBoxToDRect(record.ReadValue<BoundingBox>());
  const auto [x, y] = record.ReadValue<DPoint>();
  return DRect{x, y, x, y};
}

std::optional<CBitArray> CShapefileLayer::SearchIndex(const DRect& box) {
  return files_ && files_->index ? files_->index->Search(box) : std::nullopt;
}

/// Only for files that were settled when opened, and are still as they were: each search has
/// looked first. A record whose bytes are no shape has no bounds; one that cannot be read, for a
/// reason that may pass, leaves no directory behind.
std::shared_ptr<const CRecordDirectory> CShapefileLayer::GetRecordDirectory() {
  return TryOr(nullptr, [&]() -> std::shared_ptr<const CRecordDirectory> {
    if (!files_ || !files_->steady) return nullptr;
    return CShapefileDirectories::Shared().Get(
        files_->version, record_count_,
        [&](int index) {
          return UnlessLasting(std::nullopt, [&] { return GetRecordExtent(index); });
        },
        [&] { return files_->AreAsOpened(); });
  });
}

CBufferedFile& CShapefileLayer::SeekRecord(int index) {
  Files& open = files();
  open.shx.Seek(ShapefileHeader::kSize + kShxEntrySize * index);
  ByteReader entry(open.shx.Take(kShxEntrySize));
  open.shp.Seek(ReadShapefileSize(entry));
  return open.shp;
}

ComPtr<CDataSourceBase> OpenShapefile(std::string_view path) {
  return TryOr(nullptr, [&] { return MakeRef<CShapefileLayer>(path, /*use_index=*/true); });
}

}  // namespace orvane
