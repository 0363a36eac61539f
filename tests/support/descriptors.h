#pragma once

#include <sys/resource.h>

#include <vector>

namespace orvane::test {

/// Takes every descriptor that the process may still open, as a busy server can, and gives them
/// back at the end of the scope. The limit is lowered for the while, so that few are needed.
class DescriptorsRunOut {
 public:
  DescriptorsRunOut();
  DescriptorsRunOut(const DescriptorsRunOut&) = delete;
  DescriptorsRunOut& operator=(const DescriptorsRunOut&) = delete;
  ~DescriptorsRunOut();

 private:
  rlimit limit_{};
  std::vector<int> taken_;
};

}  // namespace orvane::test
