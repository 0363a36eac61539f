/*
 * Cuts a script's text into tokens, from left to right in one pass. `Run` alternates between
 * skipping blanks and comments and reading one token, which `Read` hands to a reader chosen by its
 * first character. The tokens made so far serve as context: they decide whether a word after a dot
 * can be a keyword and whether an apostrophe opens a string or a comment. A malformed token does
 * not raise here but is the last one and carries its fault.
 */
#include "platform/script/compiler/lexer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/script/values/conversions.h"
#include "platform/system/ascii.h"
#include "platform/system/code_page.h"
#include "platform/system/out_of_range_number.h"

namespace orvane::script {
namespace {

using enum TokenKind;

struct Spelling {
  constexpr Spelling(std::u16string_view word, TokenKind meaning) : text(word), kind(meaning) {}
  constexpr Spelling(std::u16string_view word, Operator meaning) : text(word), op(meaning) {}

  std::u16string_view text;
  // Stays as it is for operators, so a match can hand on `kind` and `op` together whichever
  // constructor made it.
  TokenKind kind = kOperator;
  Operator op{};
};

// `Rem` is absent because `SkipSpaceAndComment` takes it before a word is read.
constexpr Spelling kKeywords[] = {
    {u"And", Operator::kAnd},
    {u"Or", Operator::kOr},
    {u"Xor", Operator::kXor},
    {u"Eqv", Operator::kEqv},
    {u"Imp", Operator::kImp},
    {u"Mod", Operator::kModulo},
    {u"Is", Operator::kIs},
    {u"Not", kNot},
    {u"ByRef", kByRef},
    {u"ByVal", kByVal},
    {u"Call", kCall},
    {u"Case", kCase},
    {u"Const", kConst},
    {u"Dim", kDim},
    {u"Do", kDo},
    {u"Each", kEach},
    {u"Else", kElse},
    {u"ElseIf", kElseIf},
    {u"End", kEnd},
    {u"Exit", kExit},
    {u"For", kFor},
    {u"Function", kFunction},
    {u"GoTo", kGoTo},
    {u"If", kIf},
    {u"In", kIn},
    {u"Loop", kLoop},
    {u"Next", kNext},
    {u"On", kOn},
    {u"Option", kOption},
    {u"Preserve", kPreserve},
    {u"Private", kPrivate},
    {u"Public", kPublic},
    {u"ReDim", kReDim},
    {u"Resume", kResume},
    {u"Select", kSelect},
    {u"Set", kSet},
    {u"Sub", kSub},
    {u"Then", kThen},
    {u"To", kTo},
    {u"Until", kUntil},
    {u"Wend", kWend},
    {u"While", kWhile},
    {u"With", kWith},
};

// The longer before the shorter.
constexpr Spelling kSigns[] = {
    {u"<>", Operator::kNotEqual},
    {u"><", Operator::kNotEqual},
    {u"<=", Operator::kLessOrEqual},
    {u"=<", Operator::kLessOrEqual},
    {u">=", Operator::kGreaterOrEqual},
    {u"=>", Operator::kGreaterOrEqual},
    {u"=", Operator::kEqual},
    {u"<", Operator::kLess},
    {u">", Operator::kGreater},
    {u"+", Operator::kAdd},
    {u"-", Operator::kSubtract},
    {u"*", Operator::kMultiply},
    {u"/", Operator::kDivide},
    {u"\\", Operator::kIntegerDivide},
    {u"^", Operator::kPower},
    {u"&", Operator::kConcatenate},
    {u"(", kOpen},
    {u")", kClose},
    {u",", kComma},
    {u".", kDot},
    {u":", kColon},
    {u"\n", kEndOfLine},
    {u"\r", kEndOfLine},
};

bool IsLineBreak(char16_t c) { return c == u'\n' || c == u'\r'; }
// Line breaks are not blanks, since `kSigns` makes tokens of them.
bool IsBlank(char16_t c) { return IsAsciiSpace(c) && !IsLineBreak(c); }
bool IsWordCharacter(char16_t c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == u'_'; }

bool IsDigitIn(int base, char16_t c) {
  if (base == 8) return c >= u'0' && c <= u'7';
  return IsAsciiDigit(c) || (ToAsciiLower(c) >= u'a' && ToAsciiLower(c) <= u'f');
}

std::optional<Value> LiteralNamed(std::u16string_view word) {
  if (EqualsIgnoringCase(word, u"True")) return Value::Boolean(true);
  if (EqualsIgnoringCase(word, u"False")) return Value::Boolean(false);
  if (EqualsIgnoringCase(word, u"Empty")) return Value();
  if (EqualsIgnoringCase(word, u"Null")) return Value::Null();
  if (EqualsIgnoringCase(word, u"Nothing")) return Value::Object(nullptr);
  return std::nullopt;
}

Token Literal(Value value) { return {.kind = kLiteral, .literal = std::move(value)}; }
Token Invalid(Fault fault) { return {.kind = kInvalid, .fault = fault}; }

class Lexer {
 public:
  explicit Lexer(std::u16string_view text) : text_(text) {}

  std::vector<Token> Run() && {
    constexpr std::size_t kUsualCount = 64;
    tokens_.reserve(kUsualCount);
    do {
      const std::size_t end_of_previous = next_;
      SkipSpaceAndComment();
      start_ = next_;
      // `Read` finishes before the list grows, so `Follows` still sees the previous token as the
      // last.
      Token& token = tokens_.emplace_back(Read());
      token.follows_space = start_ != end_of_previous;
      // A bracketed name has set its text without the brackets; other tokens get the characters
      // they cover.
      if (token.text.empty()) token.text = Taken();
    } while (tokens_.back().kind != kEndOfText && tokens_.back().kind != kInvalid);
    return std::move(tokens_);
  }

 private:
  char16_t Peek(std::size_t ahead = 0) const {
    // Past the end this gives a zero character, so looking ahead needs no check of its own.
    return next_ + ahead < text_.size() ? text_[next_ + ahead] : u'\0';
  }
  std::u16string_view Taken() const { return text_.substr(start_, next_ - start_); }
  bool Follows(TokenKind kind) const { return !tokens_.empty() && tokens_.back().kind == kind; }

  bool Accept(char16_t c) {
    // The text's character is lowered and `c` is not, so a letter has to be passed in lower case.
    const bool is_next = ToAsciiLower(Peek()) == c;
    next_ += is_next;
    return is_next;
  }

  void SkipWhile(auto&& belongs) {
    while (next_ < text_.size() && belongs(Peek())) ++next_;
  }

  void SkipSpaceAndComment() {
    // Continuations come before the comment, so an underscore at the end of a comment does not
    // carry it over to the next line.
    do SkipWhile(IsBlank);
    while (SkipContinuation());
    // Only the whole word counts: `Remark` and `x.Rem` stay names.
    const bool is_remark = EqualsIgnoringCase(text_.substr(next_, 3), u"Rem") &&
                           !IsWordCharacter(Peek(3)) && !Follows(kDot);
    if (is_remark || (Peek() == u'\'' && !RequiresOperand())) {
      SkipWhile([](char16_t c) { return !IsLineBreak(c); });
    }
  }

  bool SkipContinuation() {
    if (Peek() != u'_') return false;
    std::size_t ahead = 1;
    while (IsBlank(Peek(ahead))) ++ahead;
    if (!IsLineBreak(Peek(ahead))) return false;
    next_ += ahead;
    // Takes `\r\n` as one break, as well as either character alone.
    Accept(u'\r');
    Accept(u'\n');
    return true;
  }

  /// Where an operand must follow, an apostrophe opens a string and not a comment.
  bool RequiresOperand() const {
    constexpr TokenKind kBeforeOperand[] = {kOperator, kNot, kOpen, kComma, kIf,   kElseIf,
                                            kCase,     kTo,  kIn,   kWhile, kUntil};
    // After `End If` the `If` opens nothing, so in `End If 'done` the apostrophe starts a comment.
    const bool closes_block = tokens_.size() >= 2 && tokens_.end()[-2].kind == kEnd;
    return !closes_block &&
           std::ranges::any_of(kBeforeOperand, [&](TokenKind kind) { return Follows(kind); });
  }

  Token Read() {
    // The position decides and not `Peek`, because a zero character within the text would look
    // like its end.
    if (next_ == text_.size()) return {kEndOfText};
    const char16_t c = Peek();
    if (IsAsciiLetter(c)) return ReadWord();
    if (IsAsciiDigit(c) || (c == u'.' && IsAsciiDigit(Peek(1)))) return ReadNumber();
    if (c == u'"' || c == u'\'') return ReadString(c);
    if (c == u'#') return ReadDate();
    if (c == u'[') return ReadBracketedName();
    if (c == u'&') {
      if (std::optional<Token> number = ReadRadixNumber()) return std::move(*number);
    }
    for (const Spelling& sign : kSigns) {
      if (sign.text[0] != c || !text_.substr(next_).starts_with(sign.text)) continue;
      next_ += sign.text.size();
      return {sign.kind, sign.op};
    }
    return Invalid(Fault::kInvalidCharacter);
  }

  Token ReadWord() {
    SkipWhile(IsWordCharacter);
    const std::u16string_view word = Taken();
    // Members may be named like keywords or literals: in `x.End` and `x.True` the word is a name.
    if (Follows(kDot)) return {kName};
    for (const Spelling& keyword : kKeywords) {
      if (EqualsIgnoringCase(keyword.text, word)) return {keyword.kind, keyword.op};
    }
    const std::optional<Value> literal = LiteralNamed(word);
    return literal ? Literal(*literal) : Token{kName};
  }

  Token ReadNumber() {
    SkipWhile(IsAsciiDigit);
    const std::size_t end_of_whole = next_;
    if (Accept(u'.')) SkipWhile(IsAsciiDigit);
    // The `e` belongs to the number only if digits follow, after a sign or not, so in `2e` it is
    // left for the next token.
    if (ToAsciiLower(Peek()) == u'e' &&
        IsAsciiDigit(Peek(Peek(1) == u'+' || Peek(1) == u'-' ? 2 : 1))) {
      // Skips the `e` and what follows it, a sign or the first digit of the exponent.
      next_ += 2;
      SkipWhile(IsAsciiDigit);
    }
    const std::string digits = WideToUtf8(Taken());
    double number = 0;
    const std::errc outcome =
        std::from_chars(digits.data(), digits.data() + digits.size(), number).ec;
    // A number too close to 0 for a double is 0; one too large is refused.
    if (outcome == std::errc::result_out_of_range) number = OutOfRangeNumber(digits);
    if ((outcome != std::errc() && outcome != std::errc::result_out_of_range) ||
        !std::isfinite(number)) {
      return Invalid(Fault::kInvalidNumber);
    }
    // `5.0` and `1e3` are Doubles, since `next_` has moved past the whole part, and so is a whole
    // number too large for a LONG.
    const bool is_whole = next_ == end_of_whole && number <= std::numeric_limits<LONG>::max();
    return Literal(is_whole ? FitWhole(LONG(number), Type::kInteger) : Value::Double(number));
  }

  /// `&HFF` or `&O17`: an Integer when the number has at most 16 bits, which it takes as they are
  /// (`&HFFFF` is -1), else a Long. With `&` after it, a Long, or an Integer when the value fits
  /// one. Nothing for an ampersand before anything else.
  std::optional<Token> ReadRadixNumber() {
    const char16_t letter = ToAsciiLower(Peek(1));
    if (letter != u'h' && letter != u'o') return std::nullopt;
    const int base = letter == u'h' ? 16 : 8;
    std::string digits;
    while (IsDigitIn(base, Peek(2 + digits.size()))) digits += char(Peek(2 + digits.size()));
    if (digits.empty()) return std::nullopt;
    ULONG bits = 0;
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), bits, base);
    // Steps past the ampersand, the letter and the digits before the check, so that an invalid
    // number still covers all its text.
    next_ += 2 + digits.size();
    if (parsed.ec != std::errc()) return Invalid(Fault::kInvalidNumber);
    // `&HFFFF&` is taken by value and gives 65535, where `&HFFFF` gives -1.
    if (Accept(u'&')) return Literal(FitWhole(LONG(bits), Type::kInteger));
    return Literal(std::in_range<WORD>(bits) ? Value::Integer(SHORT(bits))
                                             : Value::Long(LONG(bits)));
  }

  /// Takes the next character and all up to `closer`, and gives what lies between, if on one line.
  std::optional<std::u16string_view> ReadEnclosed(char16_t closer) {
    const std::size_t first = ++next_;
    SkipWhile([&](char16_t c) { return c != closer && !IsLineBreak(c); });
    // At a line break or the end of the text there is no closer, and the caller gets nothing.
    if (!Accept(closer)) return std::nullopt;
    return text_.substr(first, next_ - 1 - first);
  }

  Token ReadString(char16_t quote) {
    std::u16string text;
    // A doubled quote stands for one: `"a""b"` is read as the pieces a and b, with a quote added
    // between them. The second quote of the pair is taken as the opener of the next piece.
    while (const auto piece = ReadEnclosed(quote)) {
      text += *piece;
      if (Peek() != quote) return Literal(Value::String(text));
      text += quote;
    }
    return Invalid(Fault::kUnterminatedString);
  }

  Token ReadDate() {
    const std::optional<DATE> date = ParseDate(WideToUtf8(ReadEnclosed(u'#').value_or(u"")));
    return date ? Literal(Value::Date(*date)) : Invalid(Fault::kSyntax);
  }

  Token ReadBracketedName() {
    const auto name = ReadEnclosed(u']');
    // Keywords are not looked up, so `[End]` is a name with the text `End`.
    return name ? Token{.kind = kName, .text = *name} : Invalid(Fault::kExpectedBracket);
  }

  std::u16string_view text_;
  // The token being read begins at `start_`, and `next_` is the first character not yet taken.
  std::size_t start_ = 0, next_ = 0;
  std::vector<Token> tokens_;
};

}  // namespace

// The tokens' texts are views into `text`, which has to outlive them.
std::vector<Token> Tokenize(std::u16string_view text) { return Lexer(text).Run(); }

}  // namespace orvane::script
