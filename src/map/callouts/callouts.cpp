/*
 * Edits and searches the ordered list of callouts. The order matters, as the drawing paints from
 * first to last and GetCalloutAt therefore searches from the end.
 */
#include "map/callouts/callouts.h"

#include <algorithm>

#include "platform/system/rect.h"

namespace orvane {

HRESULT CCallouts::Clear() {
  callouts_.clear();
  return S_OK;
}

HRESULT CCallouts::Remove(LONG index) {
  if (!IsValidIndex(index, callouts_)) return E_INVALIDARG;
  // Later callouts move down by one, so indexes held by a caller shift too.
  callouts_.erase(callouts_.begin() + index);
  return S_OK;
}

HRESULT CCallouts::Add(ICallout** callout) {
  return ReturnMade(callout, [&] { return callouts_.emplace_back(MakeRef<CCallout>()); });
}

HRESULT CCallouts::get_Callout(LONG index, ICallout** callout) {
  if (!callout) return E_POINTER;
  return IsValidIndex(index, callouts_) ? Return(callout, callouts_[index]) : E_INVALIDARG;
}

HRESULT CCallouts::GetCalloutAt(LONG x, LONG y, ICallout** callout) {
  if (!callout) return E_FAIL;
  // Only the text area counts, not the padding or the tail. A callout that was not drawn has an
  // empty rectangle and is never hit.
  const auto topmost = std::find_if(callouts_.rbegin(), callouts_.rend(), [&](const auto& each) {
    return PtInRect(each->record().screen_rect, {x, y});
  });
  return Return(callout, topmost == callouts_.rend() ? nullptr : *topmost);
}

CalloutRecord* CCallouts::GetCalloutRecord(LONG index) {
  return IsValidIndex(index, callouts_) ? &callouts_[index]->record() : nullptr;
}

}  // namespace orvane
