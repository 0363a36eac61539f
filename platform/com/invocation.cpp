/*
 * Carries out one scripted call on a member. `Run` refuses stray named arguments, sends an index
 * meant for the property's object on to that object, and otherwise picks a function and calls it.
 * `Call` fills a `Frame` with one value per parameter, in the order of the signature, runs the
 * function on it, then moves the results out. What the frame still owns is freed when it goes, on
 * failure too. An error that the function left for the thread ends up in `EXCEPINFO`.
 */
#include "platform/com/invocation.h"

#include "platform/com/com_ptr.h"
#include "platform/com/error_info.h"
#include "platform/com/variant_change_type.h"

namespace orvane {
namespace {

/// The values of one call. Most arguments already have their parameter's type and are borrowed;
/// the rest are converted, and owned here.
class Frame {
 public:
  Frame() = default;
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;
  ~Frame() {
    for (std::size_t i = 0; i < count_; ++i) {
      if (owned_[i]) VariantClear(&values_[i]);
    }
  }

  VARIANT* values() { return values_; }

  HRESULT AddArgument(const Parameter& parameter, const VARIANT& value) {
    // A `VARIANT` passed by reference brings its incoming value, but as a copy, since the function
    // may change it. Out-parameters of other types start blank.
    if (parameter.is_out && parameter.type == VT_VARIANT) return VariantCopy(&AddOwned(), &value);
    if (parameter.is_out) return AddBlank(parameter);
    if (parameter.iid) return AddObject(parameter, value);
    if (parameter.type == VT_VARIANT || parameter.type == value.vt) return AddBorrowed(value);
    // A script's small whole numbers are of this type: every index would be converted.
    if (parameter.type == VT_I4 && value.vt == VT_I2) return AddBorrowed(Variant(LONG{value.iVal}));
    return VariantChangeType(&AddOwned(), &value, 0, parameter.type);
  }

  HRESULT AddDefault(const Parameter& parameter, const DefaultValue& value) {
    if (value.number) {
      const Variant number(*value.number);
      return AddArgument(parameter, number);
    }
    if (parameter.type == VT_VARIANT) return AddBorrowed(Variant::Error(DISP_E_PARAMNOTFOUND));
    return parameter.type == VT_BSTR ? AddArgument(parameter, Variant()) : AddBlank(parameter);
  }

  /// Zero, or null, of the parameter's type.
  HRESULT AddBlank(const Parameter& parameter) {
    AddOwned().vt = parameter.type == VT_VARIANT ? VARTYPE{VT_EMPTY} : parameter.type;
    return S_OK;
  }

  void MoveTo(std::size_t index, VARIANT* to) {
    *to = values_[index];
    owned_[index] = false;
  }

  /// Stores what the function left in an out-parameter where the argument refers to.
  void WriteBack(std::size_t index, const VARIANT& argument) {
    if (!(argument.vt & VT_BYREF) || !argument.byref) return;
    VARIANT& value = values_[index];
    if (argument.vt == kByRefVariant) {
      // The caller's former value goes into the frame, which frees it.
      std::swap(value, *argument.pvarVal);
      return;
    }
    const VARIANT old = Dereference(argument);
    // The value takes the type of the caller's variable; if that fails, the variable keeps what it
    // had.
    if (FAILED(VariantChangeType(&value, &value, 0, old.vt))) return;
    std::memcpy(argument.byref, &value.decVal,
                old.vt & VT_ARRAY ? sizeof(SAFEARRAY*) : SizeOfVarType(old.vt));
    // The copied bytes now belong to the caller, so the frame takes the old value and frees that
    // instead.
    value = old;
  }

 private:
  // Copies the struct without its text or a reference, so the source must outlive the frame or own
  // nothing, as numbers do.
  HRESULT AddBorrowed(const VARIANT& value) {
    owned_[count_] = false;
    values_[count_++] = value;
    return S_OK;
  }

  VARIANT& AddOwned() {
    // Marked before it is filled: should a conversion fail, the destructor still finds a valid
    // value to clear.
    owned_[count_] = true;
    return values_[count_++] = {};
  }

  HRESULT AddObject(const Parameter& parameter, const VARIANT& value) {
    if (value.vt != VT_DISPATCH && value.vt != VT_UNKNOWN) return DISP_E_TYPEMISMATCH;
    ComPtr<IUnknown> face = Query<IUnknown>(value.punkVal, *parameter.iid);
    if (value.punkVal && !face) return DISP_E_TYPEMISMATCH;
    VARIANT& slot = AddOwned();
    slot.vt = parameter.type;
    // The function receives these bits as a pointer to that interface, so it must be the pointer
    // that the query gave, not `value.punkVal`.
    slot.punkVal = face.Detach();
    return S_OK;
  }

  VARIANT values_[kMostParameters];
  bool owned_[kMostParameters];
  std::size_t count_ = 0;
};

}  // namespace

HRESULT Invocation::Run() const {
  const bool names_the_value = IsAssignment() && params.cNamedArgs == 1 &&
                               params.rgdispidNamedArgs &&
                               params.rgdispidNamedArgs[0] == DISPID_PROPERTYPUT;
  if (params.cNamedArgs > 0 && !names_the_value) return DISP_E_NONAMEDARGS;
  if (IndexesTheValue()) return CallDefaultMemberOfValue();
  const Function& function = ChooseFunction();
  return function ? Call(function) : DISP_E_MEMBERNOTFOUND;
}

const Function& Invocation::ChooseFunction() const {
  static constexpr Function kNone;
  // Either assignment flag reaches either side; `put` wins where both exist.
  if (IsAssignment()) return member.put ? member.put : member.put_ref;
  if (member.method) return flags & DISPATCH_METHOD ? member.method : kNone;
  return flags & DISPATCH_PROPERTYGET ? member.get : kNone;
}

/// In `owner.Items(2)` the index is not the property's own: it is meant for the object it gives.
bool Invocation::IndexesTheValue() const {
  // An assigned value is not an index: `owner.Items(2) = x` has two arguments and goes on to the
  // object, `owner.Items = x` has one and does not.
  return params.cArgs > (IsAssignment() ? 1u : 0u) && member.get.parameters.size() == 1 &&
         member.get.parameters[0].type == VT_DISPATCH;
}

HRESULT Invocation::CallDefaultMemberOfValue() const {
  DISPPARAMS none;
  Variant value;
  // Without arguments this read cannot count as indexing again, so it runs the getter itself.
  const Invocation read{object, member, DISPATCH_PROPERTYGET, none, &value, exception, nullptr};
  if (const HRESULT got = read.Run(); FAILED(got)) return got;
  if (!value.pdispVal) return DISP_E_BADPARAMCOUNT;
  return value.pdispVal->Invoke(DISPID_VALUE, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result,
                                exception, bad_argument);
}

HRESULT Invocation::Call(const Function& function) const {
  const std::span<const Parameter> inputs = function.Inputs();
  const std::size_t required = inputs.size() - member.optional_count;
  if (params.cArgs < required || params.cArgs > inputs.size()) return DISP_E_BADPARAMCOUNT;
  // Arguments lie last first: of three, index 0 is at place 2. `bad_argument` is counted the same
  // way.
  const auto place_of = [&](std::size_t index) {
    return static_cast<UINT>(params.cArgs - 1 - index);
  };

  Frame frame;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const VARIANT value = i < params.cArgs ? Dereference(params.rgvarg[place_of(i)]) : VARIANT{};
    // A gap among the given arguments counts as left out too. With four inputs, two of them
    // optional, input 3 takes `defaults[1]`.
    const bool given = i < params.cArgs && !IsMissing(value);
    const HRESULT added = given ? frame.AddArgument(inputs[i], value)
                          : i >= required
                              ? frame.AddDefault(inputs[i], member.defaults[i - required])
                              : DISP_E_PARAMNOTOPTIONAL;
    if (FAILED(added)) {
      if (bad_argument) *bad_argument = place_of(i);
      return added;
    }
  }
  if (function.has_result) frame.AddBlank(function.parameters.back());

  SetErrorInfo(0, nullptr);  // An older error is not this call's.
  if (const HRESULT outcome = function.call(object, frame.values()); FAILED(outcome)) {
    return ReportFailure(outcome);
  }

  for (std::size_t i = 0; i < params.cArgs; ++i) {
    if (inputs[i].is_out) frame.WriteBack(i, params.rgvarg[place_of(i)]);
  }
  // What `result` held is not freed, so it need not be a valid value on entry.
  if (result) VariantInit(result);
  if (result && function.has_result) frame.MoveTo(inputs.size(), result);
  return S_OK;
}

HRESULT Invocation::ReportFailure(HRESULT failure) const {
  // The function's own code travels in `scode`; the return value is `DISP_E_EXCEPTION` either way.
  if (!exception) return DISP_E_EXCEPTION;
  *exception = {.scode = failure};
  ComPtr<IErrorInfo> error;
  if (GetErrorInfo(0, error.Receive()) == S_OK) {
    error->GetSource(&exception->bstrSource);
    error->GetDescription(&exception->bstrDescription);
    error->GetHelpFile(&exception->bstrHelpFile);
    error->GetHelpContext(&exception->dwHelpContext);
  }
  return DISP_E_EXCEPTION;
}

}  // namespace orvane
