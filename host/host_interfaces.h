/*
 * Declares the automation interfaces through which a script reaches its host: creating objects,
 * writing bytes, reading arguments, and printing or quitting. Each interface is paired with a
 * kMembers table that gives its methods the ids and names used for late-bound calls. A method that
 * is added needs an entry there with an id of its own.
 */
#pragma once

#include "platform/com/member_table.h"

namespace orvane {

struct IServer : IDispatch {
  static constexpr std::u16string_view kName = u"IServer";
  static constexpr IID kIid = Guid("{A3F0C6D1-52B7-4E19-8C6A-1D94E7B20F01}");

  virtual HRESULT CreateObject(BSTR prog_id, IDispatch** object) = 0;
};

template <>
inline constexpr auto kMembers<IServer> = std::array{
    Method<&IServer::CreateObject>(1, u"CreateObject"),
};

struct IResponse : IDispatch {
  static constexpr std::u16string_view kName = u"IResponse";
  static constexpr IID kIid = Guid("{A3F0C6D1-52B7-4E19-8C6A-1D94E7B20F02}");

  virtual HRESULT BinaryWrite(VARIANT bytes) = 0;
};

template <>
inline constexpr auto kMembers<IResponse> = std::array{
    Method<&IResponse::BinaryWrite>(1, u"BinaryWrite"),
};

struct IArguments : IDispatch {
  static constexpr std::u16string_view kName = u"IArguments";
  static constexpr IID kIid = Guid("{A3F0C6D1-52B7-4E19-8C6A-1D94E7B20F03}");

  virtual HRESULT get_Item(LONG index, BSTR* argument) = 0;
  virtual HRESULT get_Count(LONG* count) = 0;
};

// DISPID_VALUE makes Item the default member, so a script may write Arguments(0) for
// Arguments.Item(0).
template <>
inline constexpr auto kMembers<IArguments> = std::array{
    Property<&IArguments::get_Item>(DISPID_VALUE, u"Item"),
    Property<&IArguments::get_Count>(1, u"Count"),
};

struct IWScript : IDispatch {
  static constexpr std::u16string_view kName = u"IWScript";
  static constexpr IID kIid = Guid("{A3F0C6D1-52B7-4E19-8C6A-1D94E7B20F04}");
  // Shared by the table and by the Invoke that catches Echo, which must agree on it.
  static constexpr DISPID kEchoId = 1;

  /// Writes an empty line. A table cannot describe the arguments of `Echo`, which are any number.
  virtual HRESULT Echo() = 0;
  virtual HRESULT get_Arguments(IArguments** arguments) = 0;
  virtual HRESULT Quit(LONG exit_code) = 0;
};

// Quit without an argument passes 0.
template <>
inline constexpr auto kMembers<IWScript> = std::array{
    Method<&IWScript::Echo>(IWScript::kEchoId, u"Echo"),
    Property<&IWScript::get_Arguments>(2, u"Arguments"),
    Method<&IWScript::Quit>(3, u"Quit").Defaults(0),
};

}  // namespace orvane
