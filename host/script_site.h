#pragma once

#include <span>
#include <string_view>

#include "platform/com/com_ptr.h"
#include "platform/script/active_script.h"

// What every host of a script does with its engine: the objects that it names, and the engine set
// up to parse script text with them and with the library's constants.

namespace orvane {

/// An object that a host offers to scripts under a name.
struct NamedItem {
  std::u16string_view name;
  ComPtr<IDispatch> object;
  DWORD flags = SCRIPTITEM_ISVISIBLE;
};

/// A site's `GetItemInfo` over the items that it offers.
HRESULT OfferItem(std::span<const NamedItem> items, const char16_t* name, DWORD mask,
                  IUnknown** object);

/// Creates an engine into `engine`, gives it the site, names the items, offers the library's type
/// library and connects it. `engine` is set as soon as it exists, so that the caller closes it
/// whatever step failed.
HRESULT StartEngine(IActiveScriptSite& site, std::span<const NamedItem> items,
                    ComPtr<IActiveScript>& engine);

}  // namespace orvane
