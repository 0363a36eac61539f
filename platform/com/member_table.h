#pragma once

#include <array>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/com/dispatch.h"

// A member table names each member of a dual interface once; how its arguments are converted is
// deduced from its signature. A last parameter that is a pointer to a value is the result.

namespace orvane {

inline constexpr std::size_t kMostParameters = 8;

struct Parameter {
  VARTYPE type = VT_EMPTY;
  const IID* iid = nullptr;  ///< The interface that an object must have.
  bool is_out = false;
};

/// What a left-out argument stands for.
struct DefaultValue {
  /// Zero, an empty text, no object, or a `VARIANT` for which `IsMissing` holds.
  constexpr DefaultValue() = default;
  constexpr DefaultValue(double value) : number(value) {}

  std::optional<double> number;
};
inline constexpr DefaultValue kOptional;

/// One function of an interface: a method, or one side of a property.
struct Function {
  /// Calls it with one value for each parameter, each of that parameter's type.
  HRESULT (*call)(IDispatch* object, VARIANT* values) = nullptr;
  std::span<const Parameter> parameters;
  bool has_result = false;

  explicit operator bool() const { return call != nullptr; }

  /// The parameters for which a caller gives arguments.
  constexpr std::span<const Parameter> Inputs() const {
    return parameters.first(parameters.size() - has_result);
  }
};

struct Member {
  DISPID id = DISPID_UNKNOWN;
  std::u16string_view name;
  Function method, get, put, put_ref;
  std::array<DefaultValue, 4> defaults{};  ///< For a method's last `optional_count` arguments.
  std::size_t optional_count = 0;

  /// Makes a method's last arguments optional: `.Defaults(kOptional, 8)`.
  template <class... Values>
  constexpr Member Defaults(Values... values) const {
    Member member = *this;
    member.defaults = {DefaultValue(values)...};
    member.optional_count = sizeof...(values);
    return member;
  }

  /// For a method whose last parameter is an argument by reference, not its result.
  constexpr Member WithoutResult() const {
    Member member = *this;
    member.method.has_result = false;
    return member;
  }
};

namespace detail {

template <class T>
concept InterfacePointer = std::is_pointer_v<T> && requires {
  std::remove_pointer_t<T>::kIid;
};

template <class T>
concept OutPointer = std::is_pointer_v<T> && !std::is_same_v<T, BSTR> && !InterfacePointer<T>;

template <class T>
consteval Parameter Describe() {
  if constexpr (OutPointer<T>) {
    Parameter parameter = Describe<std::remove_pointer_t<T>>();
    parameter.is_out = true;
    return parameter;
  } else if constexpr (InterfacePointer<T>) {
    return {std::is_convertible_v<T, IDispatch*> ? VT_DISPATCH : VT_UNKNOWN,
            &std::remove_pointer_t<T>::kIid};
  } else if constexpr (std::is_same_v<T, VARIANT>) {
    return {VT_VARIANT};
  } else if constexpr (std::is_same_v<T, BSTR>) {
    return {VT_BSTR};
  } else if constexpr (std::is_same_v<T, double>) {
    return {VT_R8};
  } else if constexpr (std::is_same_v<T, VARIANT_BOOL>) {
    return {VT_BOOL};
  } else {
    static_assert(std::is_same_v<T, LONG> || (std::is_enum_v<T> && sizeof(T) == sizeof(LONG)),
                  "not an automation type; is an interface only declared, not defined?");
    return {VT_I4};
  }
}

template <class T>
T Argument(VARIANT& value) {
  if constexpr (std::is_same_v<T, VARIANT>) {
    return value;
  } else if constexpr (std::is_same_v<T, VARIANT*>) {
    return &value;
  } else if constexpr (OutPointer<T>) {
    return reinterpret_cast<T>(&value.byref);
  } else {
    T argument;
    std::memcpy(&argument, &value.byref, sizeof argument);
    return argument;
  }
}

template <auto kFunction>
struct Binding {
  static_assert(kFunction == nullptr, "a member is a function of an interface");
  static constexpr Function kValue{};
};

template <class Interface, class... Args, HRESULT (Interface::*kFunction)(Args...)>
struct Binding<kFunction> {
  static_assert(sizeof...(Args) <= kMostParameters);

  template <std::size_t... kIndex>
  static HRESULT CallWith(Interface* object, [[maybe_unused]] VARIANT* values,
                          std::index_sequence<kIndex...>) {
    return (object->*kFunction)(Argument<Args>(values[kIndex])...);
  }

  static HRESULT Call(IDispatch* object, VARIANT* values) {
    return CallWith(static_cast<Interface*>(object), values, std::index_sequence_for<Args...>());
  }

  static constexpr std::array<Parameter, sizeof...(Args)> kParameters{Describe<Args>()...};
  static constexpr bool kHasResult = !kParameters.empty() && kParameters.back().is_out;
  static constexpr Function kValue{&Call, kParameters, kHasResult};
};

}  // namespace detail

template <auto kFunction>
consteval Member Method(DISPID id, std::u16string_view name) {
  return {.id = id, .name = name, .method = detail::Binding<kFunction>::kValue};
}

/// A property that is read, or written, or both: a side that it lacks is `nullptr`.
template <auto kGet, auto kPut = nullptr>
consteval Member Property(DISPID id, std::u16string_view name) {
  return {.id = id,
          .name = name,
          .get = detail::Binding<kGet>::kValue,
          .put = detail::Binding<kPut>::kValue};
}

/// A property that is assigned by reference. Scripts may assign it with or without `Set`.
template <auto kGet, auto kPutRef>
consteval Member RefProperty(DISPID id, std::u16string_view name) {
  Member member = Property<kGet>(id, name);
  member.put_ref = detail::Binding<kPutRef>::kValue;
  return member;
}

/// Specialised for each dual interface, as a `std::array` of its members in slot order.
template <class Interface>
inline constexpr auto kMembers = nullptr;

}  // namespace orvane
