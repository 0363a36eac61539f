#include "platform/script/script_engine.h"

#include "platform/com/results.h"
#include "platform/script/active_script.h"
#include "platform/script/compiler/linker.h"
#include "platform/script/compiler/statement_compiler.h"
#include "platform/script/error_report.h"
#include "platform/script/runtime/machine.h"
#include "platform/script/values/variants.h"
#include "platform/system/scope_exit.h"

namespace orvane::script {
namespace {

/// A text is compiled to instructions for a stack machine (compiler/), linked against the engine's
/// globals, and run (runtime/) on the language's values (values/) and functions (functions/).
/// Engines share nothing. While a script runs, its engine refuses to parse, run or close.
class ScriptEngine final : public ComObject<IActiveScript, IActiveScriptParse> {
 public:
  HRESULT SetScriptSite(IActiveScriptSite* site) override {
    if (!site) return E_POINTER;
    if (context_ || state_ == SCRIPTSTATE_CLOSED) return E_UNEXPECTED;
    return Guard(E_OUTOFMEMORY, [&] {
      context_.emplace(*site);
      if (is_initialized_) ChangeState(SCRIPTSTATE_INITIALIZED);
    });
  }

  HRESULT InitNew() override {
    if (std::exchange(is_initialized_, true) || state_ == SCRIPTSTATE_CLOSED) return E_UNEXPECTED;
    if (context_) ChangeState(SCRIPTSTATE_INITIALIZED);
    return S_OK;
  }

  HRESULT GetScriptState(SCRIPTSTATE* state) override { return Return(state, state_); }

  HRESULT SetScriptState(SCRIPTSTATE state) override {
    if (state == SCRIPTSTATE_CLOSED) return Close();
    if (!IsReady()) return E_UNEXPECTED;
    if (state == SCRIPTSTATE_UNINITIALIZED) return E_NOTIMPL;
    ChangeState(state);
    return Guard(E_OUTOFMEMORY, [&] { return RunPendingTexts(nullptr); });
  }

  HRESULT Close() override {
    if (is_running_) return E_UNEXPECTED;
    if (context_) ChangeState(SCRIPTSTATE_CLOSED);
    state_ = SCRIPTSTATE_CLOSED;
    context_.reset();
    return S_OK;
  }

  HRESULT AddNamedItem(const char16_t* name, DWORD flags) override {
    if (!name) return E_POINTER;
    if (!context_) return E_UNEXPECTED;
    return Guard(E_OUTOFMEMORY, [&] { context_->globals.AddItem(name, flags); });
  }

  HRESULT AddTypeLib(const GUID& libid, DWORD major, DWORD minor, DWORD) override {
    if (!context_) return E_UNEXPECTED;
    return Guard(E_OUTOFMEMORY, [&] {
      const TypeLibrary* library = LoadRegTypeLib(libid);
      if (!library || library->major_version != major || library->minor_version < minor) {
        return E_INVALIDARG;
      }
      context_->globals.AddConstants(*library);
      return S_OK;
    });
  }

  HRESULT GetScriptDispatch(const char16_t* item_name, IDispatch** dispatch) override {
    if (!dispatch) return E_POINTER;
    *dispatch = nullptr;
    if (item_name) return E_INVALIDARG;
    return context_ ? Return(dispatch, ComPtr<IDispatch>(&procedures_)) : E_UNEXPECTED;
  }

  HRESULT InterruptScriptThread() override {
    if (is_running_) context_->machine.Interrupt();
    return S_OK;
  }

  HRESULT ParseScriptText(const char16_t* text, const char16_t* item_name, IUnknown*,
                          const char16_t*, DWORD cookie, ULONG first_line, DWORD flags,
                          VARIANT* result, EXCEPINFO* exception) override {
    if (!text) return E_POINTER;
    constexpr DWORD kKnownFlags = SCRIPTTEXT_ISTRUSTED | SCRIPTTEXT_CHECKEXPRESSION;
    if (item_name || (flags & ~kKnownFlags) || result) return E_NOTIMPL;
    if (!IsReady()) return E_UNEXPECTED;
    return Guard(E_OUTOFMEMORY, [&] {
      const auto source = std::make_shared<const SourceText>(SourceText{text, cookie, first_line});
      const Allowance allowance =
          flags & SCRIPTTEXT_ISTRUSTED ? Allowance::Unlimited() : Allowance::Limited();
      std::optional<ScriptError> error = Attempt([&] {
        if (flags & SCRIPTTEXT_CHECKEXPRESSION) return CheckExpression(source);
        context_->pending.emplace_back(Link(Compile(source), context_->globals), allowance);
      });
      if (!error) return RunPendingTexts(exception);
      error->source = kCompilationErrorSource;
      error->text = source;
      return Report(std::move(*error), exception);
    });
  }

 private:
  /// What lasts from the site's arrival until the engine is closed.
  struct Context {
    explicit Context(IActiveScriptSite& host) : site(&host), globals(host) {}

    ComPtr<IActiveScriptSite> site;
    Globals globals;
    Machine machine{globals};

    /// Top-level statements that have not run yet.
    std::vector<std::pair<std::unique_ptr<Procedure>, Allowance>> pending;
  };

  /// The scripts' procedures, as methods. A reference to it is a reference to the engine.
  class Procedures final : public IDispatch {
   public:
    explicit Procedures(ScriptEngine& engine) : engine_(engine) {}

    HRESULT QueryInterface(const IID& iid, void** object) override {
      if (!object) return E_POINTER;
      *object = nullptr;
      const bool known = iid == IDispatch::kIid || iid == IUnknown::kIid;
      return known ? HandOut<IDispatch>(this, object) : E_NOINTERFACE;
    }
    ULONG AddRef() override { return engine_.AddRef(); }
    ULONG Release() override { return engine_.Release(); }

    HRESULT GetTypeInfoCount(UINT* count) override { return Return(count, 0); }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
      if (info) *info = nullptr;
      return DISP_E_BADINDEX;
    }

    HRESULT GetIDsOfNames(const IID&, const char16_t* const* names, UINT count, LCID,
                          DISPID* ids) override {
      if (!names || !ids || count != 1 || !names[0]) return E_INVALIDARG;
      if (!engine_.context_) return E_UNEXPECTED;
      const Global* global = engine_.context_->globals.Find(names[0]);
      ids[0] = global && global->procedure ? global->id : DISPID_UNKNOWN;
      return ids[0] == DISPID_UNKNOWN ? DISP_E_UNKNOWNNAME : S_OK;
    }

    HRESULT Invoke(DISPID id, const IID&, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* exception, UINT*) override {
      if (!engine_.IsReady()) return E_UNEXPECTED;
      const Global* global = engine_.context_->globals.Find(id);
      if (!global || !global->procedure || !(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
      if (params && params->cNamedArgs > 0) return DISP_E_NONAMEDARGS;
      const auto arguments =
          params ? std::span(params->rgvarg, params->cArgs) : std::span<VARIANT>();
      if (arguments.size() != global->procedure->by_value.size()) return DISP_E_BADPARAMCOUNT;
      return Guard(E_OUTOFMEMORY, [&] {
        return engine_.Run(*global->procedure, arguments, Allowance::Limited(), result, exception);
      });
    }

   private:
    ScriptEngine& engine_;
  };

  bool IsReady() const { return context_ && is_initialized_ && !is_running_; }

  void ChangeState(SCRIPTSTATE state) {
    if (std::exchange(state_, state) != state) context_->site->OnStateChange(state);
  }

  HRESULT RunPendingTexts(EXCEPINFO* exception) {
    if (state_ != SCRIPTSTATE_STARTED && state_ != SCRIPTSTATE_CONNECTED) return S_OK;
    for (const auto& [top_level, allowance] : std::exchange(context_->pending, {})) {
      const HRESULT outcome = Run(*top_level, {}, allowance, nullptr, exception);
      if (FAILED(outcome)) return outcome;
    }
    return S_OK;
  }

  HRESULT Run(Procedure& procedure, std::span<const VARIANT> arguments, Allowance allowance,
              VARIANT* result, EXCEPINFO* exception) {
    is_running_ = true;
    context_->site->OnEnterScript();
    const ScopeExit leave([&] {
      context_->site->OnLeaveScript();
      is_running_ = false;
    });
    Value value;
    std::optional<ScriptError> error =
        context_->machine.Run(procedure, arguments, allowance, value);
    if (!error && result) error = Attempt([&] { *result = ToVariant(value).Detach(); });
    return error ? Report(std::move(*error), exception) : S_OK;
  }

  HRESULT Report(ScriptError error, EXCEPINFO* exception) {
    const ComPtr<ErrorReport> report = MakeRef<ErrorReport>(std::move(error));
    if (exception) report->GetExceptionInfo(exception);
    ComPtr(context_->site)->OnScriptError(report.get());
    return DISP_E_EXCEPTION;
  }

  std::optional<Context> context_;
  Procedures procedures_{*this};
  SCRIPTSTATE state_ = SCRIPTSTATE_UNINITIALIZED;
  bool is_initialized_ = false;
  bool is_running_ = false;
};

}  // namespace
}  // namespace orvane::script

orvane::ComPtr<orvane::IUnknown> orvane::CreateScriptEngine() {
  return ComPtr<IActiveScript>(MakeRef<script::ScriptEngine>());
}
