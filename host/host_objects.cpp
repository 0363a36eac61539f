/*
 * Implements the host objects and hands them out as plain IDispatch pointers. Calls arrive through
 * DispatchObject, except that WScript takes Echo out of Invoke first. Output streams are held by
 * reference and must outlive the objects, which a script may keep for as long as it runs; filters
 * and callbacks are held by value, and argument texts are converted into a list of their own.
 */
#include "host/host_objects.h"

#include <utility>
#include <vector>

#include "host/host_interfaces.h"
#include "platform/com/activation.h"
#include "platform/com/dispatch_object.h"
#include "platform/com/results.h"
#include "platform/com/variant_change_type.h"
#include "platform/system/code_page.h"

namespace orvane {
namespace {

class Server final : public DispatchObject<IServer> {
 public:
  explicit Server(ClassFilter creates) : creates_(std::move(creates)) {}

  HRESULT CreateObject(BSTR prog_id, IDispatch** object) override {
    CLSID clsid;
    if (const HRESULT found = CLSIDFromProgID(BstrView(prog_id), &clsid); FAILED(found)) {
      return found;
    }
    // An empty filter lets any class through. Otherwise the class is checked before anything is
    // created, so a refused one is never instantiated.
    if (creates_ && !creates_(clsid)) return CLASS_E_CLASSNOTAVAILABLE;
    return CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IDispatch::kIid,
                            reinterpret_cast<void**>(object));
  }

 private:
  ClassFilter creates_;
};

class Response final : public DispatchObject<IResponse> {
 public:
  explicit Response(std::ostream& output) : output_(output) {}

  HRESULT BinaryWrite(VARIANT value) override {
    const auto bytes = VariantBytes(value);
    if (!bytes) return DISP_E_TYPEMISMATCH;
    output_.write(reinterpret_cast<const char*>(bytes->data()), std::ssize(*bytes));
    // The stream's state also reflects earlier writes: once it has failed, later calls fail too
    // until the state is cleared.
    return output_ ? S_OK : E_FAIL;
  }

 private:
  std::ostream& output_;
};

class Arguments final : public DispatchObject<IArguments> {
 public:
  explicit Arguments(std::span<const std::string> arguments) {
    for (const std::string& argument : arguments) texts_.push_back(Utf8ToWide(argument));
  }

  HRESULT get_Item(LONG index, BSTR* argument) override {
    // Indexes count from zero, so three arguments allow 0 to 2.
    if (index < 0 || index >= std::ssize(texts_)) return DISP_E_BADINDEX;
    return Return(argument, texts_[index]);
  }
  HRESULT get_Count(LONG* count) override { return Return(count, texts_.size()); }

 private:
  std::vector<std::u16string> texts_;
};

class WScript final : public DispatchObject<IWScript> {
 public:
  WScript(std::ostream& output, std::span<const std::string> arguments,
          std::function<void(int)> quit)
      : output_(output), arguments_(MakeRef<Arguments>(arguments)), quit_(std::move(quit)) {}

  // Catches Echo as a method call, since it takes any number of arguments; everything else,
  // including other uses of its id, goes through the member table.
  HRESULT Invoke(DISPID id, const IID& reserved, LCID locale, WORD flags, DISPPARAMS* params,
                 VARIANT* result, EXCEPINFO* exception, UINT* bad_argument) override {
    if (id == kEchoId && (flags & DISPATCH_METHOD) && params) {
      return Guard(E_OUTOFMEMORY, [&] { return WriteLine({params->rgvarg, params->cArgs}); });
    }
    return DispatchObject::Invoke(id, reserved, locale, flags, params, result, exception,
                                  bad_argument);
  }

  HRESULT Echo() override { return WriteLine({}); }
  HRESULT get_Arguments(IArguments** arguments) override { return Return(arguments, arguments_); }

  // Only passes the code on. Stopping the script is up to the callback, and the call returns S_OK
  // if that returns.
  HRESULT Quit(LONG exit_code) override {
    quit_(exit_code);
    return S_OK;
  }

 private:
  // COM passes arguments last first, so the loop runs backwards: for Echo 1, "a" the array holds
  // "a" and then 1, and the line reads "1 a". Without arguments only the line break is written.
  HRESULT WriteLine(std::span<const VARIANT> last_first) {
    std::string line;
    for (std::size_t i = last_first.size(); i-- > 0;) {
      Variant text;
      // Null has no conversion to a string and would fail below, so it is spelled out here, also
      // when it is passed by reference.
      if (Dereference(last_first[i]).vt == VT_NULL) {
        text = Variant(u"null");
      } else if (const HRESULT converted =
                     VariantChangeType(&text, &last_first[i], VARIANT_ALPHABOOL, VT_BSTR);
                 FAILED(converted)) {
        // Nothing has been written yet, so a failed conversion leaves no partial line.
        return converted;
      }
      line += WideToUtf8(BstrView(text.bstrVal));
      if (i > 0) line += ' ';
    }
    return output_ << line << '\n' ? S_OK : E_FAIL;
  }

  std::ostream& output_;
  ComPtr<Arguments> arguments_;
  std::function<void(int)> quit_;
};

}  // namespace

ComPtr<IDispatch> MakeServerObject(ClassFilter creates) {
  return MakeRef<Server>(std::move(creates));
}

ComPtr<IDispatch> MakeResponseObject(std::ostream& output) { return MakeRef<Response>(output); }

ComPtr<IDispatch> MakeWScriptObject(std::ostream& output, std::span<const std::string> arguments,
                                    std::function<void(int)> quit) {
  return MakeRef<WScript>(output, arguments, std::move(quit));
}

}  // namespace orvane
