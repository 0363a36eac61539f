/*
 * Serves one list through two interfaces: scripts edit it through ICallouts, and the drawing
 * reaches the records through ICalloutList.
 */
#pragma once

#include "map/callouts/callout.h"
#include "server/interface_array.h"
#include "typelib/callouts.h"

namespace orvane {

class CCallouts final : public CServerObject<kCalloutsClass, ICallouts, ICalloutList> {
 public:
  HRESULT Clear() override;
  HRESULT Remove(LONG index) override;
  HRESULT Add(ICallout** callout) override;
  HRESULT get_Callout(LONG index, ICallout** callout) override;
  HRESULT get_Count(LONG* count) override { return Return(count, callouts_.size()); }
  HRESULT GetCalloutAt(LONG x, LONG y, ICallout** callout) override;

  // Must agree with GetCalloutRecord, since the drawing dereferences the record of every index
  // below this count without a test.
  LONG GetCount_Internal() const override { return static_cast<LONG>(callouts_.size()); }
  CalloutRecord* GetCalloutRecord(LONG index) override;

 private:
  CInterfaceArray<CCallout> callouts_;
};

}  // namespace orvane
