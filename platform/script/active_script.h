#pragma once

#include "platform/com/dispatch.h"

// How a host runs scripts. It creates an engine, gives it a site, names the objects that scripts
// may use and hands it script text. An engine serves one thread at a time.

namespace orvane {

inline constexpr CLSID CLSID_VBScript = Guid("{B54F3741-5B07-11CF-A4B0-00AA004A55E8}");

enum SCRIPTSTATE : LONG {
  SCRIPTSTATE_UNINITIALIZED = 0,
  SCRIPTSTATE_STARTED = 1,
  SCRIPTSTATE_CONNECTED = 2,
  SCRIPTSTATE_DISCONNECTED = 3,
  SCRIPTSTATE_CLOSED = 4,
  SCRIPTSTATE_INITIALIZED = 5,
};

/// Scripts may use the item by its name.
inline constexpr DWORD SCRIPTITEM_ISVISIBLE = 0x2;
/// Scripts may use the item's members without naming the item.
inline constexpr DWORD SCRIPTITEM_GLOBALMEMBERS = 0x8;

/// A text may have been made from a stranger's words, so every run is ended with an error when it
/// takes time or memory out of proportion to its text and its data. This flag lifts that limit from
/// the run of a text's top-level statements, with all that they call.
inline constexpr DWORD SCRIPTTEXT_ISTRUSTED = 0x10000;

/// The text is only checked for being exactly one expression; nothing of it is kept or run.
inline constexpr DWORD SCRIPTTEXT_CHECKEXPRESSION = 0x20000;

inline constexpr DWORD SCRIPTINFO_IUNKNOWN = 0x1;
inline constexpr DWORD SCRIPTINFO_ITYPEINFO = 0x2;

/// An error of compilation, or one at run time that the script did not handle.
struct IActiveScriptError : IUnknown {
  static constexpr IID kIid = Guid("{EAE1BA61-A4ED-11CF-8F20-00805F2CD064}");

  virtual HRESULT GetExceptionInfo(EXCEPINFO* exception) = 0;

  /// Lines count from the first line's number, as given with the text; characters from 0.
  virtual HRESULT GetSourcePosition(DWORD* context, ULONG* line, LONG* character) = 0;
  virtual HRESULT GetSourceLineText(BSTR* text) = 0;
};

/// The host, as its engine sees it.
struct IActiveScriptSite : IUnknown {
  static constexpr IID kIid = Guid("{DB01A1E3-A42B-11CF-8F20-00805F2CD064}");

  virtual HRESULT GetLCID(LCID* locale) = 0;

  /// Asked once for each named item, for `SCRIPTINFO_IUNKNOWN`, when a script first needs it.
  virtual HRESULT GetItemInfo(const char16_t* name, DWORD mask, IUnknown** item,
                              ITypeInfo** info) = 0;
  virtual HRESULT GetDocVersionString(BSTR* version) = 0;
  virtual HRESULT OnScriptTerminate(const VARIANT* result, const EXCEPINFO* exception) = 0;
  virtual HRESULT OnStateChange(SCRIPTSTATE state) = 0;

  /// Whatever it answers, the call that met the error then fails with `DISP_E_EXCEPTION`.
  virtual HRESULT OnScriptError(IActiveScriptError* error) = 0;
  virtual HRESULT OnEnterScript() = 0;
  virtual HRESULT OnLeaveScript() = 0;
};

struct IActiveScript : IUnknown {
  static constexpr IID kIid = Guid("{BB1A2AE1-A4F9-11CF-8F20-00805F2CD064}");

  /// The engine holds a reference to the site until it is closed.
  virtual HRESULT SetScriptSite(IActiveScriptSite* site) = 0;

  /// Starting or connecting runs the top-level statements of the texts parsed so far.
  virtual HRESULT SetScriptState(SCRIPTSTATE state) = 0;
  virtual HRESULT GetScriptState(SCRIPTSTATE* state) = 0;

  /// Lets go of the scripts, their variables, the named items and the site.
  virtual HRESULT Close() = 0;

  /// Names are resolved when a text is parsed, so items and type libraries are added before that.
  virtual HRESULT AddNamedItem(const char16_t* name, DWORD flags) = 0;

  /// Offers the enumeration values of a registered type library as constants.
  virtual HRESULT AddTypeLib(const GUID& libid, DWORD major, DWORD minor, DWORD flags) = 0;

  /// The object whose methods are the scripts' procedures; `item_name` is null. It may be kept,
  /// and a procedure's identifier stays valid even when a later text defines the procedure anew.
  virtual HRESULT GetScriptDispatch(const char16_t* item_name, IDispatch** dispatch) = 0;

  /// For an object that the script is calling: ends the script, without an error, on its return.
  virtual HRESULT InterruptScriptThread() = 0;
};

struct IActiveScriptParse : IUnknown {
  static constexpr IID kIid = Guid("{BB1A2AE2-A4F9-11CF-8F20-00805F2CD064}");

  virtual HRESULT InitNew() = 0;

  /// Compiles a text, and runs its top-level statements when the engine has been started. A text
  /// with a syntax error changes nothing; the error goes to the site and into `exception`.
  /// `item_name`, `context`, `delimiter` and `result` are null.
  virtual HRESULT ParseScriptText(const char16_t* text, const char16_t* item_name,
                                  IUnknown* context, const char16_t* delimiter, DWORD cookie,
                                  ULONG first_line, DWORD flags, VARIANT* result,
                                  EXCEPINFO* exception) = 0;
};

}  // namespace orvane
