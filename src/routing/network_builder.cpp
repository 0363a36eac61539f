/*
 * Passes calls on to one set of builder data, where road classes added or loaded stay for a later
 * build. Strings are converted inside the guarded lambdas, so that a failed conversion is reported
 * like a failure of the work itself.
 */
#include "routing/network_builder.h"

#include "platform/system/ascii.h"
#include "platform/system/code_page.h"

namespace orvane {

HRESULT CNetworkBuilder::ReturnOrFail(VARIANT_BOOL* result, const auto& attempt) {
  if (!result) return E_POINTER;
  *result = VARIANT_FALSE;
  return Guard(E_FAIL, [&] { return Return(result, attempt()); });
}

HRESULT CNetworkBuilder::AddRoadClass(BSTR road_class, LONG speed, VARIANT_BOOL* result) {
  return ReturnOrFail(result, [&] {
    data_.road_classes.Add(BSTRToCString(road_class), speed);
    return true;
  });
}

HRESULT CNetworkBuilder::Build(BSTR map_file, BSTR network_file, VARIANT_BOOL* result) {
  return ReturnOrFail(
      result, [&] { return data_.Build(BSTRToCString(map_file), BSTRToCString(network_file)); });
}

HRESULT CNetworkBuilder::LoadRoadClasses(BSTR ini_file, VARIANT_BOOL* result) {
  return ReturnSuccess(result, [&] { return data_.road_classes.Load(BSTRToCString(ini_file)); });
}

// The field is assigned only after trimming and conversion, so a failure in either leaves its old
// value.
HRESULT CNetworkBuilder::AssignTrimmed(std::string& field, BSTR text) {
  return Guard(E_OUTOFMEMORY, [&] { field = WideToAnsi(TrimSpace(BstrView(text))); });
}

}  // namespace orvane
