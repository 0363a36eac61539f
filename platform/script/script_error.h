#pragma once

#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "platform/com/hresult.h"

namespace orvane::script {

/// The language's own errors, by the numbers that scripts see.
enum class Fault : WORD {
  kInvalidCall = 5,
  kOverflow = 6,
  kOutOfMemory = 7,
  kSubscriptOutOfRange = 9,
  kArrayLocked = 10,
  kDivisionByZero = 11,
  kTypeMismatch = 13,
  kOutOfStringSpace = 14,
  kOutOfStackSpace = 28,
  kObjectNotSet = 91,
  kLoopNotInitialized = 92,
  kInvalidUseOfNull = 94,
  kObjectRequired = 424,
  kCannotCreateObject = 429,
  kNoAutomation = 430,
  kNoSuchMember = 438,
  kNoSuchAction = 445,
  kArgumentNotOptional = 449,
  kWrongArgumentCount = 450,
  kNotACollection = 451,
  kUnsupportedType = 458,
  kUndefinedVariable = 500,
  kIllegalAssignment = 501,
  kUnqualifiedReference = 505,

  kSyntax = 1002,
  kExpectedOpen = 1005,
  kExpectedClose = 1006,
  kExpectedBracket = 1007,
  kExpectedIdentifier = 1010,
  kExpectedEquals = 1011,
  kExpectedIf = 1012,
  kExpectedTo = 1013,
  kExpectedEnd = 1014,
  kExpectedFunction = 1015,
  kExpectedSub = 1016,
  kExpectedThen = 1017,
  kExpectedWend = 1018,
  kExpectedLoop = 1019,
  kExpectedNext = 1020,
  kExpectedCase = 1021,
  kExpectedSelect = 1022,
  kExpectedExpression = 1023,
  kExpectedStatement = 1024,
  kExpectedEndOfStatement = 1025,
  kExpectedInteger = 1026,
  kExpectedWith = 1029,
  kInvalidNumber = 1031,
  kInvalidCharacter = 1032,
  kUnterminatedString = 1033,
  kInvalidExit = 1039,
  kNameRedefined = 1041,
  kParenthesesInCall = 1044,
  kExpectedLiteral = 1045,
  kExpectedIn = 1046,
};

constexpr HRESULT ResultOf(Fault fault) { return HRESULT(0x800A0000 | static_cast<WORD>(fault)); }

inline constexpr std::u16string_view kRuntimeErrorSource = u"VBScript runtime error";
inline constexpr std::u16string_view kCompilationErrorSource = u"VBScript compilation error";

/// A text as the host gave it. Code keeps it, since its names and places point into it.
struct SourceText {
  std::u16string text;
  DWORD cookie = 0;
  ULONG first_line = 0;
};

struct ScriptError : std::exception {
  /// A result code that means one of the language's errors becomes that error.
  explicit ScriptError(HRESULT result);

  /// As `Err.Number` has it.
  LONG Number() const;
  std::u16string_view Source() const { return source.empty() ? kRuntimeErrorSource : source; }
  std::u16string_view Description() const;

  /// The description, with the subject when it is a standard one: "Type mismatch: 'CInt'".
  std::u16string FullDescription() const;

  HRESULT code;
  std::u16string source, description;  ///< Empty for the standard ones.
  std::u16string subject;              ///< The name that the error is about.
  std::u16string help_file;
  DWORD help_context = 0;
  std::shared_ptr<const SourceText> text;
  const char16_t* place = nullptr;  ///< In `text`.
};

[[noreturn]] void Raise(Fault fault, std::u16string_view subject = {});

/// Runs `body` and gives the error that ended it, if one did.
template <class Body>
std::optional<ScriptError> Attempt(Body&& body) {
  try {
    body();
    return std::nullopt;
  } catch (ScriptError& error) {
    return std::move(error);
  } catch (const std::bad_alloc&) {
    return ScriptError(E_OUTOFMEMORY);
  }
}

}  // namespace orvane::script
