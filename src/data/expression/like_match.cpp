#include "data/expression/like_match.h"

#include <optional>

#include "platform/system/ascii.h"

namespace orvane {

// On a mismatch only the latest star takes one more character: whatever an earlier star could
// take, the latest can take as well. So the time is at worst the product of the two lengths.
bool LikeMatch(std::u16string_view text, std::u16string_view pattern) {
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
