#pragma once

#include <sys/resource.h>

#include <vector>

namespace orvane::test {

/// UBSan checks each kind of object at its first use through a pipe of its own, and takes a pipe
/// that cannot be made for an object that is not there. Tests that run descriptors out along a
/// whole request, where every such first use cannot be made beforehand, skip under the sanitizers.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool kSanitizersNeedDescriptors = true;
#else
inline constexpr bool kSanitizersNeedDescriptors = false;
#endif

/// Takes every descriptor that the process may still open, as a busy server can, and gives them
/// back at the end of the scope, but for as many as are to be left. The limit is lowered for the
/// while, so that few are needed.
class DescriptorsRunOut {
 public:
  explicit DescriptorsRunOut(int left = 0);
  DescriptorsRunOut(const DescriptorsRunOut&) = delete;
  DescriptorsRunOut& operator=(const DescriptorsRunOut&) = delete;
  ~DescriptorsRunOut();

 private:
  rlimit limit_{};
  std::vector<int> taken_;
};

}  // namespace orvane::test
