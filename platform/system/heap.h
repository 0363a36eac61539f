#pragma once

namespace orvane {

/// Has the heap keep the few megabytes that one request frees, for the next. Handing them back to
/// the system and faulting them in again would take longer than drawing a small map.
void KeepHeapWarm();

}  // namespace orvane
