#include "server/pending_file.h"

#include <unistd.h>

#include <cstdio>

#include "platform/system/guid.h"
#include "platform/system/path.h"
#include "server/exceptions.h"
#include "server/paths.h"

namespace orvane {

CPendingFile::CPendingFile(std::string_view destination)
    : path_(GetFileDirectory(destination) + "pending-" + UuidToString(UuidCreate()) +
            GetFileExtension(destination)),
      native_path_(NativePath(path_)),
      native_destination_(NativePath(destination)) {}

CPendingFile::~CPendingFile() { unlink(native_path_.c_str()); }

void CPendingFile::Commit() {
  if (std::rename(native_path_.c_str(), native_destination_.c_str()) != 0) {
    throw CFileException();
  }
}

}  // namespace orvane
