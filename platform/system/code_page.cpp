#include "platform/system/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cwctype>
#include <optional>
#include <system_error>

#include "platform/system/ascii.h"
#include "platform/system/transient_error.h"

namespace orvane {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

constexpr bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

char16_t FromWindows1252(unsigned char byte) {
  constexpr std::u16string_view kFrom128 = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
  static_assert(kFrom128.size() == 32);
  return byte >= 0x80 && byte < 0xA0 ? kFrom128[byte - 0x80] : byte;
}

/// Removes one well-formed sequence of two to four bytes from the front of the text.
std::optional<char32_t> TakeUtf8Sequence(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const std::size_t length = std::countl_one(lead);
  if (length < 2 || length > 4 || length > text.size()) return std::nullopt;
  char32_t c = lead & (0x7F >> length);
  for (const char next : text.substr(1, length - 1)) {
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = c << 6 | (next & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kSmallest[length] || c > 0x10FFFF || IsSurrogate(c)) return std::nullopt;
  text.remove_prefix(length);
  return c;
}

void AppendUtf16(char32_t c, std::u16string& text) {
  if (c >= 0x10000) {
    text += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
    c = 0xDC00 + (c & 0x3FF);
  }
  text += static_cast<char16_t>(c);
}

void AppendUtf8(char32_t c, std::string& text) {
  int trailing = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
  constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
  text += static_cast<char>(kLead[trailing] | c >> 6 * trailing);
  while (trailing-- > 0) text += static_cast<char>(0x80 | (c >> 6 * trailing & 0x3F));
}

void DecodeUtf8(std::string_view text, std::u16string& wide) {
  wide.resize(text.size());
  if (IsAscii(text)) {
    std::ranges::copy(text, wide.begin());
    return;
  }
  wide.clear();
  while (!text.empty()) {
    if (const auto c = TakeUtf8Sequence(text)) {
      AppendUtf16(*c, wide);
    } else {
      wide += FromWindows1252(text.front());
      text.remove_prefix(1);
    }
  }
}

/// One direction of conversion through iconv. It has state, so each thread keeps its own.
class Converter {
 public:
  Converter(const std::string& from, const std::string& to)
      : handle_(iconv_open(to.c_str(), from.c_str())) {}
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  ~Converter() {
    if (IsOpen()) iconv_close(handle_);
  }

  bool IsOpen() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

  /// Puts a question mark for each unit of the input that cannot be converted.
  template <class To, class From>
  std::basic_string<To> Convert(std::basic_string_view<From> text) {
    if (!IsOpen()) throw std::system_error(std::make_error_code(std::errc::not_enough_memory));
    std::basic_string<To> result(4 * text.size() + 8, To{});
    auto* in = const_cast<char*>(reinterpret_cast<const char*>(text.data()));
    auto* out = reinterpret_cast<char*>(result.data());
    std::size_t in_left = text.size() * sizeof(From), out_left = result.size() * sizeof(To);
    const auto written = [&] { return result.size() - out_left / sizeof(To); };
    while (iconv(handle_, &in, &in_left, &out, &out_left) == std::size_t(-1) && errno != E2BIG &&
           out_left > 0) {
      result[written()] = '?';
      out += sizeof(To), out_left -= sizeof(To);
      in += sizeof(From), in_left -= sizeof(From);
    }
    iconv(handle_, nullptr, nullptr, &out, &out_left);
    result.resize(written());
    return result;
  }

 private:
  iconv_t handle_;
};

/// iconv's name for the code page that the setting names; empty for none.
std::string SetCodePage() {
  const char* setting = std::getenv("ORVANE_CODEPAGE");
  if (!setting || !*setting) return std::string();
  return (IsAsciiDigit(*setting) ? "CP" : "") + std::string(setting);
}

enum class Choice { kUndecided, kSet, kUtf8 };

/// iconv's name for the chosen code page; empty for UTF-8 and for one that it does not know.
///
/// iconv loads each code page from a file, and says the same when it does not know one and when
/// descriptors ran out. The set one counts as unknown only where descriptors are left; until it is
/// known the conversions fail, and the next one tries again.
const std::string& ChosenCodePage() {
  static const std::string set = SetCodePage(), none;
  static std::atomic<Choice> choice = set.empty() ? Choice::kUtf8 : Choice::kUndecided;
  if (choice.load(std::memory_order_acquire) == Choice::kUndecided) {
    errno = 0;
    if (Converter(set, "UTF-16LE").IsOpen()) {
      choice.store(Choice::kSet, std::memory_order_release);
    } else if (errno == EINVAL && CanOpenFiles()) {
      choice.store(Choice::kUtf8, std::memory_order_release);
    }
  }
  return choice.load(std::memory_order_acquire) == Choice::kUtf8 ? none : set;
}

}  // namespace

std::string AnsiCodePageName() { return ChosenCodePage().empty() ? "UTF-8" : ChosenCodePage(); }

namespace {

/// A thread's converter in one direction, opened again where it could not be.
Converter& Open(std::optional<Converter>& converter, const std::string& from,
                const std::string& to) {
  if (!converter || !converter->IsOpen()) converter.emplace(from, to);
  return *converter;
}

locale_t UnicodeLocale() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  return locale;
}

/// The C library reads its table of converters, and each locale, once for the process: had
/// descriptors run out at that first reading, the process would go without them for good. So both
/// are read when the library is loaded, before any request can use up the descriptors.
[[maybe_unused]] const bool kSystemTablesRead = [] {
  UnicodeLocale();
  return Converter("UTF-8", "UTF-16LE").IsOpen();
}();

}  // namespace

std::u16string AnsiToWide(std::string_view text) {
  std::u16string wide;
  AnsiToWide(text, wide);
  return wide;
}

void AnsiToWide(std::string_view text, std::u16string& wide) {
  if (ChosenCodePage().empty() || IsAscii(text)) return DecodeUtf8(text, wide);
  thread_local std::optional<Converter> converter;
  wide = Open(converter, ChosenCodePage(), "UTF-16LE").Convert<char16_t>(text);
}

std::string WideToAnsi(std::u16string_view text) {
  if (ChosenCodePage().empty() || IsAscii(text)) return WideToUtf8(text);
  thread_local std::optional<Converter> converter;
  return Open(converter, "UTF-16LE", ChosenCodePage()).Convert<char>(text);
}

std::string AnsiToUtf8(std::string_view text) { return WideToUtf8(AnsiToWide(text)); }
std::string Utf8ToAnsi(std::string_view text) { return WideToAnsi(Utf8ToWide(text)); }

std::u16string Utf8ToWide(std::string_view text) {
  std::u16string wide;
  DecodeUtf8(text, wide);
  return wide;
}

std::string WideToUtf8(std::u16string_view text) {
  std::string utf8;
  utf8.reserve(text.size());
  while (!text.empty()) AppendUtf8(TakeCodePoint(text), utf8);
  return utf8;
}

char32_t TakeCodePoint(std::u16string_view& text) {
  const char32_t first = text.front();
  text.remove_prefix(1);
  if (!IsSurrogate(first)) return first;
  if (first >= 0xDC00 || text.empty() || (text.front() & 0xFC00) != 0xDC00) return kReplacement;
  const char32_t second = text.front();
  text.remove_prefix(1);
  return 0x10000 + ((first & 0x3FF) << 10 | (second & 0x3FF));
}

char16_t CharUpper(char16_t c) {
  return static_cast<char16_t>(UnicodeLocale() ? towupper_l(c, UnicodeLocale()) : towupper(c));
}

char16_t CharLower(char16_t c) {
  return static_cast<char16_t>(UnicodeLocale() ? towlower_l(c, UnicodeLocale()) : towlower(c));
}

bool WideEqualsIgnoringCase(std::u16string_view a, std::u16string_view b) {
  return std::ranges::equal(
      a, b, [](char16_t x, char16_t y) { return x == y || CharLower(x) == CharLower(y); });
}

bool AnsiEqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (IsAscii(a) && IsAscii(b)) return EqualsIgnoringCase(a, b);
  return WideEqualsIgnoringCase(AnsiToWide(a), AnsiToWide(b));
}

}  // namespace orvane
