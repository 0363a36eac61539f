#include "platform/script/values/invoke.h"

#include <vector>

#include "platform/script/script_error.h"
#include "platform/script/values/array.h"
#include "platform/script/values/variants.h"

namespace orvane::script {
namespace {

constexpr std::size_t kMostBorrowed = 8;

[[noreturn]] void RaiseFailure(HRESULT failure, EXCEPINFO& exception) {
  if (failure != DISP_E_EXCEPTION) throw ScriptError(failure);
  if (exception.pfnDeferredFillIn) exception.pfnDeferredFillIn(&exception);
  ScriptError error(exception.wCode           ? ResultOf(Fault{exception.wCode})
                    : FAILED(exception.scode) ? exception.scode
                                              : E_FAIL);
  error.source = BstrView(exception.bstrSource);
  error.description = BstrView(exception.bstrDescription);
  error.help_file = BstrView(exception.bstrHelpFile);
  error.help_context = exception.dwHelpContext;
  throw error;
}

inline Value Call(IDispatch& object, DISPID id, WORD flags, std::span<VARIANT> last_first) {
  const bool assigns = flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
  DISPID value_name = DISPID_PROPERTYPUT;
  DISPPARAMS params{last_first.data(), assigns ? &value_name : nullptr,
                    static_cast<UINT>(last_first.size()), assigns};
  Variant result;
  ExcepInfo exception;
  const HRESULT outcome = object.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params,
                                        assigns ? nullptr : &result, &exception, nullptr);
  if (FAILED(outcome)) RaiseFailure(outcome, exception);
  return FromVariant(std::move(result));
}

/// Every argument gets a `VARIANT` of its own, which the object may change if it is a reference.
Value CallWithCopies(IDispatch& object, DISPID id, WORD flags, std::span<Value> arguments) {
  const std::size_t count = arguments.size();
  std::vector<Variant> copies(count);
  std::vector<VARIANT> last_first(count);
  for (std::size_t i = 0; i < count; ++i) {
    copies[i] = ToVariant(arguments[i].Target());
    VARIANT& passed = last_first[count - 1 - i] = copies[i];
    if (!arguments[i].IsReference()) continue;
    passed.vt = kByRefVariant;
    passed.pvarVal = &copies[i];
  }
  Value result = Call(object, id, flags, last_first);
  for (std::size_t i = 0; i < count; ++i) {
    Value& variable = arguments[i].Target();
    const bool is_fixed = variable.Is(Type::kArray) && variable.array().IsFixed();
    if (arguments[i].IsReference() && !is_fixed) variable = FromVariant(std::move(copies[i]));
  }
  return result;
}

}  // namespace

Value Invoke(IDispatch& object, DISPID id, WORD flags, std::span<Value> arguments) {
  const std::size_t count = arguments.size();
  if (count > kMostBorrowed) return CallWithCopies(object, id, flags, arguments);
  VARIANT last_first[kMostBorrowed];
  for (std::size_t i = 0; i < count; ++i) {
    if (arguments[i].IsReference() || arguments[i].Is(Type::kArray)) {
      return CallWithCopies(object, id, flags, arguments);
    }
    last_first[count - 1 - i] = Borrow(arguments[i]);
  }
  return Call(object, id, flags, {last_first, count});
}

}  // namespace orvane::script
