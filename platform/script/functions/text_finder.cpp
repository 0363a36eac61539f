/*
 * Prepares texts for comparison and searches them. The finder's constructor builds its table with
 * the same `Advance` that `Find` later uses, and an empty table selects the plain search.
 */
#include "platform/script/functions/text_finder.h"

#include "platform/system/code_page.h"

namespace orvane::script {

// Unless case is ignored, the view refers to the caller's text, which must outlive this object.
ComparedText::ComparedText(std::u16string_view text, bool ignores_case) : view_(text) {
  if (!ignores_case) return;
  folded_ = text;
  for (char16_t& c : folded_) c = CharLower(c);
  view_ = folded_;
}

TextFinder::TextFinder(std::u16string_view pattern, bool ignores_case)
    : pattern_(pattern, ignores_case) {
  constexpr std::size_t kLongestTriedPlainly = 32;
  if (pattern.size() <= kLongestTriedPlainly) return;
  fallback_.resize(pattern.size());
  // Entry 0 stays 0, and each later one needs only those before it.
  for (std::size_t i = 1; i < pattern.size(); ++i) {
    fallback_[i] = static_cast<unsigned>(Advance(fallback_[i - 1], pattern_.view()[i]));
  }
}

std::size_t TextFinder::Find(const ComparedText& text, std::size_t from) const {
  if (fallback_.empty()) return text.view().find(pattern_.view(), from);
  for (std::size_t i = from, matched = 0; i < text.view().size(); ++i) {
    matched = Advance(matched, text.view()[i]);
    // Returning here keeps `Advance` from reading beyond the pattern.
    if (matched == fallback_.size()) return i + 1 - matched;
  }
  return std::u16string_view::npos;
}

std::size_t TextFinder::Advance(std::size_t matched, char16_t next) const {
  while (matched > 0 && pattern_.view()[matched] != next) matched = fallback_[matched - 1];
  return matched + (pattern_.view()[matched] == next);
}

}  // namespace orvane::script
