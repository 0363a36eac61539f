#include "platform/script/script_error.h"

#include <algorithm>

namespace orvane::script {
namespace {

using enum Fault;

constexpr std::pair<HRESULT, Fault> kEquivalents[] = {
    {E_INVALIDARG, kInvalidCall},
    {E_OUTOFMEMORY, kOutOfMemory},
    {E_NOTIMPL, kNoSuchAction},
    {E_NOINTERFACE, kNoAutomation},
    {DISP_E_UNKNOWNINTERFACE, kNoSuchMember},
    {DISP_E_MEMBERNOTFOUND, kNoSuchMember},
    {DISP_E_UNKNOWNNAME, kNoSuchMember},
    {DISP_E_TYPEMISMATCH, kTypeMismatch},
    {DISP_E_BADVARTYPE, kUnsupportedType},
    {DISP_E_OVERFLOW, kOverflow},
    {DISP_E_BADINDEX, kSubscriptOutOfRange},
    {DISP_E_BADPARAMCOUNT, kWrongArgumentCount},
    {DISP_E_PARAMNOTOPTIONAL, kArgumentNotOptional},
    {CLASS_E_CLASSNOTAVAILABLE, kCannotCreateObject},
    {REGDB_E_CLASSNOTREG, kCannotCreateObject},
    {CO_E_CLASSSTRING, kCannotCreateObject},
    {CO_E_DLLNOTFOUND, kCannotCreateObject},
};

struct Message {
  constexpr Message(HRESULT result, std::u16string_view words) : code(result), text(words) {}
  constexpr Message(Fault fault, std::u16string_view words) : Message(ResultOf(fault), words) {}

  HRESULT code;
  std::u16string_view text;
};

constexpr Message kMessages[] = {
    {E_FAIL, u"Unspecified error"},
    {E_POINTER, u"Invalid pointer"},
    {E_ABORT, u"Operation aborted"},
    {E_UNEXPECTED, u"Unexpected failure"},
    {kInvalidCall, u"Invalid procedure call or argument"},
    {kOverflow, u"Overflow"},
    {kOutOfMemory, u"Out of memory"},
    {kSubscriptOutOfRange, u"Subscript out of range"},
    {kArrayLocked, u"This array is fixed or temporarily locked"},
    {kDivisionByZero, u"Division by zero"},
    {kTypeMismatch, u"Type mismatch"},
    {kOutOfStringSpace, u"Out of string space"},
    {kOutOfStackSpace, u"Out of stack space"},
    {kObjectNotSet, u"Object variable not set"},
    {kLoopNotInitialized, u"For loop not initialized"},
    {kInvalidUseOfNull, u"Invalid use of Null"},
    {kObjectRequired, u"Object required"},
    {kCannotCreateObject, u"ActiveX component can't create object"},
    {kNoAutomation, u"Class doesn't support Automation"},
    {kNoSuchMember, u"Object doesn't support this property or method"},
    {kNoSuchAction, u"Object doesn't support this action"},
    {kArgumentNotOptional, u"Argument not optional"},
    {kWrongArgumentCount, u"Wrong number of arguments or invalid property assignment"},
    {kNotACollection, u"Object not a collection"},
    {kUnsupportedType, u"Variable uses an Automation type not supported in VBScript"},
    {kUndefinedVariable, u"Variable is undefined"},
    {kIllegalAssignment, u"Illegal assignment"},
    {kUnqualifiedReference, u"Invalid or unqualified reference"},
    {kSyntax, u"Syntax error"},
    {kExpectedOpen, u"Expected '('"},
    {kExpectedClose, u"Expected ')'"},
    {kExpectedBracket, u"Expected ']'"},
    {kExpectedIdentifier, u"Expected identifier"},
    {kExpectedEquals, u"Expected '='"},
    {kExpectedIf, u"Expected 'If'"},
    {kExpectedTo, u"Expected 'To'"},
    {kExpectedEnd, u"Expected 'End'"},
    {kExpectedFunction, u"Expected 'Function'"},
    {kExpectedSub, u"Expected 'Sub'"},
    {kExpectedThen, u"Expected 'Then'"},
    {kExpectedWend, u"Expected 'Wend'"},
    {kExpectedLoop, u"Expected 'Loop'"},
    {kExpectedNext, u"Expected 'Next'"},
    {kExpectedCase, u"Expected 'Case'"},
    {kExpectedSelect, u"Expected 'Select'"},
    {kExpectedExpression, u"Expected expression"},
    {kExpectedStatement, u"Expected statement"},
    {kExpectedEndOfStatement, u"Expected end of statement"},
    {kExpectedInteger, u"Expected integer constant"},
    {kExpectedWith, u"Expected 'With'"},
    {kInvalidNumber, u"Invalid number"},
    {kInvalidCharacter, u"Invalid character"},
    {kUnterminatedString, u"Unterminated string constant"},
    {kInvalidExit, u"Invalid 'exit' statement"},
    {kNameRedefined, u"Name redefined"},
    {kParenthesesInCall, u"Cannot use parentheses when calling a Sub"},
    {kExpectedLiteral, u"Expected literal constant"},
    {kExpectedIn, u"Expected 'In'"},
};

}  // namespace

ScriptError::ScriptError(HRESULT result) : code(result) {
  for (const auto& [equivalent, fault] : kEquivalents) {
    if (result == equivalent) code = ResultOf(fault);
  }
}

LONG ScriptError::Number() const {
  const auto low_word = static_cast<WORD>(code);
  return code == ResultOf(Fault{low_word}) ? low_word : code;
}

std::u16string_view ScriptError::Description() const {
  if (!description.empty()) return description;
  const auto message = std::ranges::find(kMessages, code, &Message::code);
  return message == std::end(kMessages) ? u"Unknown runtime error" : message->text;
}

std::u16string ScriptError::FullDescription() const {
  std::u16string full(Description());
  if (description.empty() && !subject.empty()) full += u": '" + subject + u'\'';
  return full;
}

void Raise(Fault fault, std::u16string_view subject) {
  ScriptError error(ResultOf(fault));
  error.subject = subject;
  throw error;
}

}  // namespace orvane::script
