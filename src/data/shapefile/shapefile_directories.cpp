/*
 * Hands each version of a shapefile one shared record directory, read by the first search that
 * needs it. The cache holds slots, not directories: an empty slot goes in at once, and
 * `std::call_once` fills it after the cache call has returned, so a long read holds up only
 * searches of the same version. A slot whose reading failed is taken out again.
 */
#include "data/shapefile/shapefile_directories.h"

#include <string_view>

#include "platform/com/guard.h"

namespace orvane {

CShapefileDirectories& CShapefileDirectories::Shared() {
  static CShapefileDirectories directories(kByteLimit);
  return directories;
}

std::shared_ptr<const CRecordDirectory> CShapefileDirectories::Get(
    const ShapefileVersion& version, int count, const CRecordDirectory::Reader& read,
    const std::function<bool()>& unchanged) {
  // The slot is still empty, but is charged for the directory it will hold, whose size follows
  // from `count`.
  const std::shared_ptr<Slot> slot =
      cache_
          .FindOrInsert(version, sizeof(Slot) + CRecordDirectory::MemoryFor(count),
                        [] { return std::make_shared<Slot>(); })
          .value_or(nullptr);
  if (!slot) return nullptr;
  // Checked before any search that waits has it, so that none uses bounds of a file mid-rewrite.
  std::call_once(slot->made, [&] {
    // `TryOr` must catch here: an exception leaving `std::call_once` would make each waiting
    // search repeat the read in turn.
    slot->directory = TryOr(nullptr, [&]() -> std::shared_ptr<const CRecordDirectory> {
      auto directory = std::make_shared<const CRecordDirectory>(count, read);
      return unchanged() ? directory : nullptr;
    });
  });
  // Several waiting searches may get here with the same failed slot. Comparing addresses spares a
  // newer slot of that version, and holding `slot` keeps its address from being reused meanwhile.
  if (!slot->directory) Drop(version, slot.get());
  return slot->directory;
}

void CShapefileDirectories::Drop(const ShapefileVersion& version, const Slot* slot) {
  cache_.EraseIf(version,
                 [slot](const std::shared_ptr<Slot>& found) { return found.get() == slot; });
}

std::size_t CShapefileDirectories::GetByteCount() const { return cache_.bytes(); }

std::size_t CShapefileDirectories::Hash::operator()(const ShapefileVersion& version) const {
  const std::string_view header(reinterpret_cast<const char*>(version.header.data()),
                                version.header.size());
  return HashCombine(HashCombine(std::hash<std::string_view>()(header), version.shp), version.shx);
}

}  // namespace orvane
