#include "platform/ado/sql_functions.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ado/sql_budget.h"
#include "platform/system/ascii.h"
#include "platform/system/c_handle.h"

namespace orvane {
namespace {

using Bytes = const unsigned char*;

std::string_view View(Bytes bytes, int size) {
  return {reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size)};
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

/// As SQLite reads a character of its UTF-8: a lead byte takes every continuation byte after it,
/// and what is not a character of Unicode reads as U+FFFD.
char32_t ReadChar(Bytes& text) {
  char32_t c = *text++;
  if (c < 0xC0) return c;
  c = c < 0xE0   ? c & 0x1F
      : c < 0xF0 ? c & 0x0F
      : c < 0xF8 ? c & 0x07
      : c < 0xFC ? c & 0x03
      : c < 0xFE ? c & 0x01
                 : 0;
  while (IsContinuation(*text)) c = (c << 6) + (*text++ & 0x3F);
  if (c < 0x80 || (c & 0xFFFFF800) == 0xD800 || (c & 0xFFFFFFFE) == 0xFFFE) c = 0xFFFD;
  return c;
}

void SkipChar(Bytes& text) {
  if (*text++ >= 0xC0) {
    while (IsContinuation(*text)) ++text;
  }
}

/// The first place of `sought` in `text` from `from`, in time linear in their lengths, which
/// `std::string_view::find` does not promise.
std::size_t Find(std::string_view text, std::string_view sought, std::size_t from) {
  if (from > text.size()) return text.npos;
  const void* found = memmem(text.data() + from, text.size() - from, sought.data(), sought.size());
  return found ? static_cast<const char*>(found) - text.data() : text.npos;
}

/// SQLite's memory, which the budget counts, for the containers of a function.
template <class T>
struct SqliteAllocator {
  using value_type = T;
  SqliteAllocator() = default;
  template <class U>
  SqliteAllocator(const SqliteAllocator<U>&) {}
  T* allocate(std::size_t count) {
    void* block = sqlite3_malloc64(count * sizeof(T));
    if (!block) throw std::bad_alloc();
    return static_cast<T*>(block);
  }
  void deallocate(T* block, std::size_t) { sqlite3_free(block); }
  friend bool operator==(const SqliteAllocator&, const SqliteAllocator&) = default;
};

using ValueCopy = CHandle<sqlite3_value, sqlite3_value_free>;

/// Runs a function's body; memory that runs out ends the statement as SQLite's own would.
void Guarded(sqlite3_context* context, const auto& body) {
  try {
    body();
  } catch (const std::bad_alloc&) {
    sqlite3_result_error_nomem(context);
  }
}

// instr(haystack, needle): the place of the needle's first occurrence, counted in characters from
// 1 (in bytes when both are BLOBs), 0 when there is none, and 1 for an empty needle. A text's
// occurrence starts at a character.
void Instr(sqlite3_context* context, int, sqlite3_value** arguments) {
  const int haystack_type = sqlite3_value_type(arguments[0]);
  const int needle_type = sqlite3_value_type(arguments[1]);
  if (haystack_type == SQLITE_NULL || needle_type == SQLITE_NULL) return;
  if (sqlite3_value_bytes(arguments[1]) == 0) return sqlite3_result_int(context, 1);
  const bool is_text = haystack_type != SQLITE_BLOB || needle_type != SQLITE_BLOB;
  // Converting one value to text must not change the other.
  const ValueCopy haystack_value(sqlite3_value_dup(arguments[0]));
  const ValueCopy needle_value(sqlite3_value_dup(arguments[1]));
  const auto read = [&](const ValueCopy& value) {
    return Bytes(is_text ? sqlite3_value_text(value.get()) : sqlite3_value_blob(value.get()));
  };
  const Bytes haystack = haystack_value ? read(haystack_value) : nullptr;
  const Bytes needle = needle_value ? read(needle_value) : nullptr;
  if (!haystack || !needle) return sqlite3_result_error_nomem(context);
  const std::string_view text = View(haystack, sqlite3_value_bytes(haystack_value.get()));
  const std::string_view sought = View(needle, sqlite3_value_bytes(needle_value.get()));
  std::size_t found = Find(text, sought, 0);
  while (is_text && found != text.npos && found > 0 && IsContinuation(text[found])) {
    found = Find(text, sought, found + 1);
  }
  int place = 0;
  if (found != text.npos) {
    place = 1;
    for (std::size_t i = 1; i <= found; ++i) place += is_text ? !IsContinuation(text[i]) : 1;
  }
  sqlite3_result_int(context, place);
}

// replace(text, pattern, replacement): each occurrence of the pattern, from the left and without
// overlap, replaced, byte by byte. An empty pattern, or one whose first byte is 0, leaves the text.
void Replace(sqlite3_context* context, int, sqlite3_value** arguments) {
  const Bytes text = sqlite3_value_text(arguments[0]);
  if (!text) return;
  const int text_size = sqlite3_value_bytes(arguments[0]);
  const Bytes pattern = sqlite3_value_text(arguments[1]);
  if (!pattern) return;
  if (pattern[0] == 0) return sqlite3_result_value(context, arguments[0]);
  const int pattern_size = sqlite3_value_bytes(arguments[1]);
  const Bytes replacement = sqlite3_value_text(arguments[2]);
  if (!replacement) return;
  const int replacement_size = sqlite3_value_bytes(arguments[2]);
  const std::string_view whole = View(text, text_size), sought = View(pattern, pattern_size);
  const std::string_view put = View(replacement, replacement_size);
  const auto each_place = [&](const auto& visit) {
    for (std::size_t at = Find(whole, sought, 0); at != whole.npos;
         at = Find(whole, sought, at + sought.size())) {
      visit(at);
    }
  };
  sqlite3_int64 count = 0;
  each_place([&](std::size_t) { ++count; });
  const sqlite3_int64 size = text_size + count * (replacement_size - pattern_size);
  if (size > sqlite3_limit(sqlite3_context_db_handle(context), SQLITE_LIMIT_LENGTH, -1)) {
    return sqlite3_result_error_toobig(context);
  }
  char* out = static_cast<char*>(sqlite3_malloc64(size + 1));
  if (!out) return sqlite3_result_error_nomem(context);
  char* end = out;
  std::size_t from = 0;
  each_place([&](std::size_t at) {
    end = std::copy(whole.begin() + from, whole.begin() + at, end);
    end = std::copy(put.begin(), put.end(), end);
    from = at + sought.size();
  });
  end = std::copy(whole.begin() + from, whole.end(), end);
  *end = 0;
  sqlite3_result_text64(context, out, end - out, sqlite3_free, SQLITE_UTF8);
}

// ltrim, rtrim and trim (text, characters): the characters of the second text, as SQLite reads
// them (a lead byte with the continuation bytes after it, up to the first 0), taken from either
// end while one of them is there; where two are, the first in the second text. Each is looked up
// by its bytes rather than compared in turn.
enum Ends { kLeft = 1, kRight = 2 };

void Trim(sqlite3_context* context, int, sqlite3_value** arguments) {
  if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) return;
  Bytes text = sqlite3_value_text(arguments[0]);
  if (!text) return;
  std::size_t size = sqlite3_value_bytes(arguments[0]);
  const Bytes set = sqlite3_value_text(arguments[1]);
  if (!set) return;
  const int ends = static_cast<int>(reinterpret_cast<std::intptr_t>(sqlite3_user_data(context)));
  Guarded(context, [&] {
    using Places =
        std::unordered_map<std::string_view, std::size_t, std::hash<std::string_view>,
                           std::equal_to<>,
                           SqliteAllocator<std::pair<const std::string_view, std::size_t>>>;
    using Group = std::pair<std::size_t, Places>;
    // By length, each character's first place in the set.
    std::vector<Group, SqliteAllocator<Group>> by_length;
    std::size_t place = 0;
    for (Bytes at = set; *at; ++place) {
      const Bytes start = at;
      SkipChar(at);
      // SQLite keeps a character's length in a byte.
      const std::size_t length = static_cast<unsigned char>(at - start);
      if (length == 0) continue;  // It would match everywhere and take nothing.
      auto group = std::ranges::find(by_length, length, &Group::first);
      if (group == by_length.end()) group = by_length.insert(by_length.end(), {length, Places()});
      group->second.try_emplace(View(start, static_cast<int>(length)), place);
    }
    // The length of the first character of the set that the text has at `at`, or 0.
    const auto first_at = [&](auto bytes_at) {
      std::size_t best = SIZE_MAX, taken = 0;
      for (const auto& [length, places] : by_length) {
        if (length > size) continue;
        const auto found = places.find(bytes_at(length));
        if (found != places.end() && found->second < best) best = found->second, taken = length;
      }
      return taken;
    };
    if (ends & kLeft) {
      while (size > 0) {
        const std::size_t taken = first_at([&](std::size_t n) { return View(text, int(n)); });
        if (!taken) break;
        text += taken, size -= taken;
      }
    }
    if (ends & kRight) {
      while (size > 0) {
        const std::size_t taken =
            first_at([&](std::size_t n) { return View(text + size - n, int(n)); });
        if (!taken) break;
        size -= taken;
      }
    }
    sqlite3_result_text64(context, reinterpret_cast<const char*>(text), size, SQLITE_TRANSIENT,
                          SQLITE_UTF8);
  });
}

// like(pattern, text [, escape]) and glob(pattern, text): SQLite's matching, with a look at the
// deadline and at the stack as it goes, since its time grows with the product of the lengths.
struct Matching {
  char32_t any_run, any_one, set;  ///< A set is "[...]"; 0 where the kind has none.
  bool ignores_case;
};

constexpr Matching kLike = {'%', '_', 0, true};
constexpr Matching kGlob = {'*', '?', '[', false};

enum class Match { kYes, kNo, kNoWildcard, kStopped };

class Matcher {
 public:
  Matcher(const Matching& matching, char32_t other, SqlBudget& budget)
      : matching_(matching), other_(other), budget_(budget) {}

  Match Compare(Bytes pattern, Bytes text);

 private:
  /// False once the call's time is up or its stack nearly used.
  bool GoesOn() {
    if (++work_ % 4096 == 0 && (budget_.IsPastDeadline() || SqlBudget::IsStackLow())) {
      budget_.Refuse(SqlBudget::IsStackLow() ? SqlBudget::Refusal::kStack
                                             : SqlBudget::Refusal::kTime);
      stopped_ = true;
    }
    return !stopped_;
  }

  bool SameCase(char32_t a, char32_t b) const {
    return a == b || (matching_.ignores_case && a < 0x80 && b < 0x80 && kSameLetter(a, b));
  }

  Match AfterAnyRun(Bytes pattern, Bytes text);

  Matching matching_;
  char32_t other_;  ///< The escape of `LIKE`, or the "[" of `GLOB`.
  SqlBudget& budget_;
  std::uint64_t work_ = 0;
  bool stopped_ = false;
};

Match Matcher::AfterAnyRun(Bytes pattern, Bytes text) {
  char32_t c;
  // Further runs fall into one, and each "any one" after them takes a character.
  while ((c = ReadChar(pattern)) == matching_.any_run ||
         (c == matching_.any_one && matching_.any_one != 0)) {
    if (c == matching_.any_one && ReadChar(text) == 0) return Match::kNoWildcard;
  }
  if (c == 0) return Match::kYes;
  if (c == other_) {
    if (matching_.set == 0) {
      c = ReadChar(pattern);
      if (c == 0) return Match::kNoWildcard;
    } else {
      for (; *text; SkipChar(text)) {
        if (!GoesOn()) return Match::kStopped;
        const Match match = Compare(pattern - 1, text);
        if (match != Match::kNo) return match;
      }
      return Match::kNoWildcard;
    }
  }
  while (*text) {
    if (!GoesOn()) return Match::kStopped;
    const char32_t here = ReadChar(text);
    if (c < 0x80 ? !SameCase(c, here) : here != c) continue;
    const Match match = Compare(pattern, text);
    if (match != Match::kNo) return match;
  }
  return Match::kNoWildcard;
}

Match Matcher::Compare(Bytes pattern, Bytes text) {
  if (!GoesOn()) return Match::kStopped;
  Bytes escaped = nullptr;  // Just after the last escaped character of the pattern.
  for (char32_t c; (c = ReadChar(pattern)) != 0;) {
    if (c == matching_.any_run) return AfterAnyRun(pattern, text);
    if (c == other_) {
      if (matching_.set == 0) {
        c = ReadChar(pattern);
        if (c == 0) return Match::kNo;
        escaped = pattern;
      } else {
        const char32_t here = ReadChar(text);
        if (here == 0) return Match::kNo;
        char32_t prior = 0, next = ReadChar(pattern);
        bool seen = false, inverted = false;
        if (next == '^') inverted = true, next = ReadChar(pattern);
        if (next == ']') {
          seen = here == ']';
          next = ReadChar(pattern);
        }
        while (next && next != ']') {
          if (next == '-' && pattern[0] != ']' && pattern[0] != 0 && prior > 0) {
            next = ReadChar(pattern);
            if (here >= prior && here <= next) seen = true;
            prior = 0;
          } else {
            if (here == next) seen = true;
            prior = next;
          }
          next = ReadChar(pattern);
        }
        if (next == 0 || seen == inverted) return Match::kNo;
        continue;
      }
    }
    const char32_t here = ReadChar(text);
    if (SameCase(c, here)) continue;
    if (c == matching_.any_one && pattern != escaped && here != 0) continue;
    return Match::kNo;
  }
  return *text == 0 ? Match::kYes : Match::kNo;
}

/// `LIKE` or `GLOB` by the kind of matching; the function's data is the connection's budget.
template <const Matching& kMatching>
void Like(sqlite3_context* context, int count, sqlite3_value** arguments) {
  SqlBudget& budget = *static_cast<SqlBudget*>(sqlite3_user_data(context));
  Matching matching = kMatching;
  if (sqlite3_value_type(arguments[0]) == SQLITE_BLOB ||
      sqlite3_value_type(arguments[1]) == SQLITE_BLOB) {
    return sqlite3_result_int(context, 0);
  }
  sqlite3* database = sqlite3_context_db_handle(context);
  if (sqlite3_value_bytes(arguments[0]) >
      sqlite3_limit(database, SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1)) {
    return sqlite3_result_error(context, "LIKE or GLOB pattern too complex", -1);
  }
  char32_t other = matching.set;
  if (count == 3) {
    Bytes escape = sqlite3_value_text(arguments[2]);
    if (!escape) return;
    Bytes after = escape;
    if (*after) SkipChar(after);
    if (*escape == 0 || *after != 0) {
      return sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
    }
    other = ReadChar(escape);
    if (other == matching.any_run) matching.any_run = 0;
    if (other == matching.any_one) matching.any_one = 0;
  }
  const Bytes pattern = sqlite3_value_text(arguments[0]);
  const Bytes text = sqlite3_value_text(arguments[1]);
  if (!pattern || !text) return;
  const Match match = Matcher(matching, other, budget).Compare(pattern, text);
  if (match == Match::kStopped) return sqlite3_result_error(context, "interrupted", -1);
  sqlite3_result_int(context, match == Match::kYes);
}

}  // namespace

bool InstallSqlFunctions(sqlite3* database, SqlBudget& budget) {
  constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
  // Each connection's budget outlives it, so the functions may keep pointers to it.
  void* const limits = &budget;
  const auto ends = [](Ends which) { return reinterpret_cast<void*>(std::intptr_t(which)); };
  const struct {
    const char* name;
    int arguments;
    void* data;
    void (*function)(sqlite3_context*, int, sqlite3_value**);
  } kFunctions[] = {
      {"instr", 2, nullptr, &Instr},
      {"replace", 3, nullptr, &Replace},
      {"ltrim", 2, ends(kLeft), &Trim},
      {"rtrim", 2, ends(kRight), &Trim},
      {"trim", 2, ends(Ends(kLeft | kRight)), &Trim},
      {"like", 2, limits, &Like<kLike>},
      {"like", 3, limits, &Like<kLike>},
      {"glob", 2, limits, &Like<kGlob>},
  };
  bool is_whole = true;
  for (const auto& function : kFunctions) {
    is_whole &= sqlite3_create_function_v2(database, function.name, function.arguments, kFlags,
                                           function.data, function.function, nullptr, nullptr,
                                           nullptr) == SQLITE_OK;
  }
  return is_whole;
}

}  // namespace orvane
