/*
 * Opens the root folder as a probe and closes it again; only a transient error answers false.
 */
#include "platform/system/transient_error.h"

#include <fcntl.h>
#include <unistd.h>

namespace orvane {

bool CanOpenFiles() {
  const int descriptor = open("/", O_PATH | O_CLOEXEC);
  if (descriptor < 0) return !IsTransientError(errno);
  close(descriptor);
  return true;
}

}  // namespace orvane
