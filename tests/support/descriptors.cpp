/*
 * Uses up descriptors by opening /dev/null until that fails, then closes as many as are to be
 * left; the destructor undoes the rest.
 */
#include "tests/support/descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace orvane::test {

DescriptorsRunOut::DescriptorsRunOut(int left) {
  constexpr rlim_t kFew = 256;
  getrlimit(RLIMIT_NOFILE, &limit_);
  // Only the soft limit is lowered, since a process may raise that again up to its hard limit.
  rlimit lowered = limit_;
  lowered.rlim_cur = std::min(lowered.rlim_cur, kFew);
  setrlimit(RLIMIT_NOFILE, &lowered);
  for (int descriptor; (descriptor = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) {
    taken_.push_back(descriptor);
  }
  for (; left > 0 && !taken_.empty(); --left) {
    close(taken_.back());
    taken_.pop_back();
  }
}

DescriptorsRunOut::~DescriptorsRunOut() {
  for (const int descriptor : taken_) close(descriptor);
  setrlimit(RLIMIT_NOFILE, &limit_);
}

}  // namespace orvane::test
