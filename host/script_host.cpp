/*
 * Runs a script in a fresh engine and turns the outcome into an exit code. `ScriptHost` registers
 * the library's classes once; its `Run` then makes a `Page` for the job, which is the engine's
 * site and holds the engine and the named objects. During the run the engine calls back into the
 * page for objects and errors, and `WScript.Quit` stores the exit code there. The page refers to
 * the job without copying it, so the job must last until `Run` returns.
 */
#include "host/script_host.h"

#include <array>
#include <cstdlib>

#include "host/host_objects.h"
#include "host/script_site.h"
#include "platform/com/com_object.h"
#include "platform/script/active_script.h"
#include "platform/script/quiet_script_site.h"
#include "platform/system/code_page.h"
#include "platform/system/debug_output.h"
#include "platform/system/scope_exit.h"
#include "typelib/entry_points.h"

namespace orvane {
namespace {

std::u16string Decode(std::string_view source) {
  if (source.starts_with(kUtf8Mark)) source.remove_prefix(kUtf8Mark.size());
  std::u16string text = Utf8ToWide(source);
  // A NUL would silently end the script; the character that replaces it is a syntax error.
  std::ranges::replace(text, u'\0', u'\uFFFD');
  return text;
}

/// The host's side of one run.
class Page final : public QuietScriptSite<ComObject<IActiveScriptSite>> {
 public:
  explicit Page(const ScriptHost::Job& job) : job_(job) {}

  int Run() {
    const HRESULT outcome = RunInNewEngine();
    // A script error comes back as `DISP_E_EXCEPTION`, and `OnScriptError` writes the message for
    // it, so only other failures are reported here.
    if (FAILED(outcome) && outcome != DISP_E_EXCEPTION) {
      job_.errors << job_.file_name << ": the script engine failed\n";
    }
    return FAILED(outcome) ? EXIT_FAILURE : exit_code_;
  }

  HRESULT GetItemInfo(const char16_t* name, DWORD mask, IUnknown** object, ITypeInfo**) override {
    return OfferItem(items_, name, mask, object);
  }

  HRESULT OnScriptError(IActiveScriptError* error) override {
    ExcepInfo exception;
    ULONG line = 0;
    error->GetExceptionInfo(&exception);
    error->GetSourcePosition(nullptr, &line, nullptr);
    // Flushed first so that what the script wrote before the error precedes the message when both
    // streams go to one place.
    job_.output.flush();
    // One line, whatever the message holds: an error may quote a visitor's text.
    const std::u16string text = Utf8ToWide(job_.file_name) + u':' +
                                Utf8ToWide(std::to_string(line)) + u": " +
                                std::u16string(BstrView(exception.bstrSource)) + u": " +
                                std::u16string(BstrView(exception.bstrDescription));
    job_.errors << DebugOutput::FormatLine(text);
    return S_OK;
  }

 private:
  HRESULT RunInNewEngine() {
    // Declared before the engine starts, so that every return closes it. The engine holds the page
    // as its site and the page holds the engine; closing breaks that cycle.
    const ScopeExit close([&] {
      if (engine_) engine_->Close();
    });
    if (const HRESULT started = StartEngine(*this, items_, engine_); FAILED(started)) {
      return started;
    }
    return Query<IActiveScriptParse>(engine_.get())
        ->ParseScriptText(Decode(job_.source).c_str(), nullptr, nullptr, nullptr, 0,
                          /*first_line=*/1, SCRIPTTEXT_ISTRUSTED, nullptr, nullptr);
  }

  void Quit(int exit_code) {
    exit_code_ = exit_code;
    engine_->InterruptScriptThread();
  }

  const ScriptHost::Job& job_;
  ComPtr<IActiveScript> engine_;
  int exit_code_ = EXIT_SUCCESS;
  // Stands after `job_`, which its initialisers read. The global members flag lets a script write
  // `CreateObject` without `Server.` before it.
  const std::array<NamedItem, 3> items_{{
      {u"Server", MakeServerObject(), SCRIPTITEM_ISVISIBLE | SCRIPTITEM_GLOBALMEMBERS},
      {u"Response", MakeResponseObject(job_.output)},
      {u"WScript",
       MakeWScriptObject(job_.output, job_.arguments, [this](int code) { Quit(code); })},
  }};
};

}  // namespace

ScriptHost::ScriptHost(std::string_view library_path) : library_(library_path) {
  const auto register_server =
      library_.GetProcAddress<decltype(DllRegisterServer)>("DllRegisterServer");
  is_registered_ = register_server && SUCCEEDED(register_server());
}

int ScriptHost::Run(const Job& job) const { return MakeRef<Page>(job)->Run(); }

}  // namespace orvane
