#include "platform/ado/sql_limits.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <string>

namespace orvane {
namespace {

/// Far beyond any machine or request, and small enough that no sum or product of them overflows,
/// in nanoseconds or in bytes.
constexpr std::uint64_t kLongestTime = std::uint64_t(1) << 32, kLargest = std::uint64_t(1) << 40;

/// Larger values are taken as `largest`.
std::uint64_t ReadSetting(std::string_view name, std::uint64_t fallback, std::uint64_t largest) {
  const char* text = std::getenv(std::string(name).c_str());
  if (!text) return fallback;
  const std::string_view value(text);
  std::uint64_t number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error == std::errc::result_out_of_range) return largest;
  const bool is_whole = error == std::errc() && end == value.data() + value.size();
  return is_whole ? std::min(number, largest) : fallback;
}

}  // namespace

std::size_t SqlLimits::Bytes() const {
  constexpr std::uint64_t kMebibyte = 1 << 20;
  return static_cast<std::size_t>(std::min(mebibytes, kLargest) * kMebibyte);
}

const SqlLimits& SqlLimits::FromEnvironment() {
  static const SqlLimits limits = [] {
    const SqlLimits defaults;
    return SqlLimits{
        .time =
            std::chrono::seconds(ReadSetting(kTimeSetting, defaults.time.count(), kLongestTime)),
        .mebibytes = ReadSetting(kMemorySetting, defaults.mebibytes, kLargest),
    };
  }();
  return limits;
}

}  // namespace orvane
