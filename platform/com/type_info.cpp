#include "platform/com/type_info.h"

#include <algorithm>

#include "platform/com/invocation.h"
#include "platform/system/ascii.h"

namespace orvane {

HRESULT TypeInfo::GetIDsOfNames(const char16_t* const* names, UINT count, DISPID* ids) {
  if (!names || !ids || count == 0 || !names[0]) return E_INVALIDARG;
  std::fill_n(ids, count, DISPID_UNKNOWN);
  const auto member = std::ranges::find_if(
      members_, [name = std::u16string_view(names[0])](const Member& candidate) {
        return EqualsIgnoringCase(candidate.name, name);
      });
  if (member == members_.end()) return DISP_E_UNKNOWNNAME;
  ids[0] = member->id;
  return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
}

HRESULT TypeInfo::Invoke(IDispatch* object, DISPID id, WORD flags, DISPPARAMS* params,
                         VARIANT* result, EXCEPINFO* exception, UINT* bad_argument) {
  if (!object || !params || (params->cArgs > 0 && !params->rgvarg)) return E_INVALIDARG;
  const auto member = std::ranges::find(members_, id, &Member::id);
  if (member == members_.end()) return DISP_E_MEMBERNOTFOUND;
  return Invocation{object, *member, flags, *params, result, exception, bad_argument}.Run();
}

}  // namespace orvane
