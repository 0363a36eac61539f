/*
 * Turns the pointer at which an error occurred into a line, a column and the text of that line
 * once, on construction, and then answers the host from those results. Without a text they stay
 * zero and empty.
 */
#include "platform/script/error_report.h"

#include "platform/com/results.h"

namespace orvane::script {

ErrorReport::ErrorReport(ScriptError error) : error_(std::move(error)) {
  if (!error_.text) return;
  std::u16string_view rest = error_.text->text;
  const char16_t* const place = error_.place ? error_.place : rest.data();
  for (line_ = error_.text->first_line;; ++line_) {
    line_text_ = rest.substr(0, rest.find_first_of(u"\r\n"));
    rest.remove_prefix(line_text_.size());
    const std::size_t line_break = rest.starts_with(u"\r\n") ? 2 : 1;
    // A place on the line break belongs to the line before it, and a break that ends the text
    // starts no further line. In `a\r\nb`, a place at `b` is not before the second line's start,
    // so the loop goes on and gives column 0 there.
    if (rest.size() <= line_break || place < rest.data() + line_break) break;
    rest.remove_prefix(line_break);
  }
  character_ = static_cast<LONG>(place - line_text_.data());
}

HRESULT ErrorReport::GetExceptionInfo(EXCEPINFO* exception) {
  if (!exception) return E_POINTER;
  *exception = {.dwHelpContext = error_.help_context, .scode = error_.code};
  return Guard(E_OUTOFMEMORY, [&] {
    exception->bstrSource = Bstr(error_.Source()).Detach();
    exception->bstrDescription = Bstr(error_.FullDescription()).Detach();
    if (!error_.help_file.empty()) exception->bstrHelpFile = Bstr(error_.help_file).Detach();
  });
}

HRESULT ErrorReport::GetSourcePosition(DWORD* context, ULONG* line, LONG* character) {
  if (context) *context = error_.text ? error_.text->cookie : 0;
  if (line) *line = line_;
  if (character) *character = character_;
  return S_OK;
}

HRESULT ErrorReport::GetSourceLineText(BSTR* text) { return Return(text, line_text_); }

}  // namespace orvane::script
