/*
 * Attaches a description to a result; Guard's own result is dropped, so running out of memory here
 * loses the text, never the caller's result.
 */
#include "server/error_report.h"

#include "platform/com/error_info.h"
#include "platform/com/guard.h"
#include "platform/system/code_page.h"
#include "typelib/registration.h"

namespace orvane {

HRESULT ReportError(const ClassInfo& source, std::u16string_view description, HRESULT result) {
  Guard(S_OK, [&] { SetErrorInfo(AnsiToWide(VersionedProgId(source.name)), description); });
  return result;
}

}  // namespace orvane
