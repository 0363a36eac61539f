#include "data/expression/like_match.h"

#include "platform/system/ascii.h"

namespace orvane {

// On a mismatch only the latest star takes one more character: whatever an earlier star could
// take, the latest can take as well.
std::optional<bool> LikeMatch(std::u16string_view text, std::u16string_view pattern) {
  constexpr std::size_t kAlwaysRetraced = 1 << 14, kMostPasses = 16;
  const std::size_t most_retraced = kAlwaysRetraced + kMostPasses * text.size();
  std::size_t retraced = 0;
  struct Retry {
    std::u16string_view text, pattern;
  };
  std::optional<Retry> after_star;
  while (!text.empty()) {
    if (pattern.starts_with(u'*')) {
      pattern.remove_prefix(1);
      if (pattern.empty()) return true;
      after_star = {text, pattern};
    } else if (!pattern.empty() && (pattern[0] == u'?' || kSameLetter(pattern[0], text[0]))) {
      text.remove_prefix(1);
      pattern.remove_prefix(1);
    } else if (after_star) {
      retraced += after_star->text.size() - text.size();
      if (retraced > most_retraced) return std::nullopt;
      after_star->text.remove_prefix(1);
      text = after_star->text;
      pattern = after_star->pattern;
    } else {
      return false;
    }
  }
  return pattern.empty() || pattern == u"*";
}

}  // namespace orvane
