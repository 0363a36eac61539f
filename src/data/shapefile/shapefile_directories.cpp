#include "data/shapefile/shapefile_directories.h"

#include <string_view>

#include "platform/com/guard.h"

namespace orvane {

CShapefileDirectories& CShapefileDirectories::Shared() {
  static CShapefileDirectories directories(kByteLimit);
  return directories;
}

std::shared_ptr<const CRecordDirectory> CShapefileDirectories::Get(
    const ShapefileVersion& version, int count, const CRecordDirectory::Reader& read) {
  std::shared_ptr<Slot> slot;
  {
    const std::scoped_lock lock(mutex_);
    if (std::shared_ptr<Slot>* found = cache_.Find(version)) {
      slot = *found;
    } else {
      slot = std::make_shared<Slot>();
      if (!cache_.Insert(version, slot, sizeof(Slot) + CRecordDirectory::MemoryFor(count))) {
        return nullptr;
      }
    }
  }
  std::call_once(slot->made, [&] {
    slot->directory =
        TryOr(nullptr, [&] { return std::make_shared<CRecordDirectory>(count, read); });
  });
  if (!slot->directory) Drop(version, slot.get());
  return slot->directory;
}

void CShapefileDirectories::Forget(const ShapefileVersion& version) { Drop(version, nullptr); }

void CShapefileDirectories::Drop(const ShapefileVersion& version, const Slot* slot) {
  const std::scoped_lock lock(mutex_);
  const std::shared_ptr<Slot>* found = cache_.Find(version);
  if (found && (!slot || found->get() == slot)) cache_.Erase(version);
}

std::size_t CShapefileDirectories::GetByteCount() const {
  const std::scoped_lock lock(mutex_);
  return cache_.bytes();
}

std::size_t CShapefileDirectories::Hash::operator()(const ShapefileVersion& version) const {
  const std::string_view header(reinterpret_cast<const char*>(version.header.data()),
                                version.header.size());
  return HashCombine(HashCombine(std::hash<std::string_view>()(header), version.shp), version.shx);
}

}  // namespace orvane
