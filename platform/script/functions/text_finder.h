#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvane::script {

/// A text as comparisons see it: as it is, or in lower case.
class ComparedText {
 public:
  ComparedText(std::u16string_view text, bool ignores_case);
  ComparedText(const ComparedText&) = delete;
  ComparedText& operator=(const ComparedText&) = delete;

  std::u16string_view view() const { return view_; }

 private:
  std::u16string folded_;
  std::u16string_view view_;
};

/// Finds a pattern in time proportional to the text, whatever the two hold. A short pattern is
/// simply tried at each place. For a long one a table tells how much of it still matches after a
/// mismatch, so that no character is read twice (Knuth, Morris and Pratt).
class TextFinder {
 public:
  TextFinder(std::u16string_view pattern, bool ignores_case);

  /// The first place at or after `from`, or `npos`.
  std::size_t Find(const ComparedText& text, std::size_t from = 0) const;

 private:
  std::size_t Advance(std::size_t matched, char16_t next) const;

  ComparedText pattern_;
  std::vector<unsigned> fallback_;
};

}  // namespace orvane::script
