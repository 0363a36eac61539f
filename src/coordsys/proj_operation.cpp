#include "coordsys/proj_operation.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <type_traits>

#include "platform/system/module.h"

namespace orvane {
namespace {

#define ORVANE_PROJ_FUNCTIONS                           \
  ORVANE_PROJ_FUNCTION(proj_context_create)             \
  ORVANE_PROJ_FUNCTION(proj_context_destroy)            \
  ORVANE_PROJ_FUNCTION(proj_context_set_enable_network) \
  ORVANE_PROJ_FUNCTION(proj_context_set_search_paths)   \
  ORVANE_PROJ_FUNCTION(proj_create)                     \
  ORVANE_PROJ_FUNCTION(proj_destroy)                    \
  ORVANE_PROJ_FUNCTION(proj_log_func)                   \
  ORVANE_PROJ_FUNCTION(proj_trans_generic)

/// Only pointers, so nothing of it is undone at exit, and PROJ stays loaded: a client's objects of
/// static lifetime may release their transformations then, after this library's own have gone.
struct ProjLibrary {
#define ORVANE_PROJ_FUNCTION(name) decltype(::name)* name = nullptr;
  ORVANE_PROJ_FUNCTIONS
#undef ORVANE_PROJ_FUNCTION
};
static_assert(std::is_trivially_destructible_v<ProjLibrary>);

/// PROJ's functions, none where it did not load.
std::optional<ProjLibrary> LoadProjLibrary() {
  Module module(ORVANE_PROJ_LIBRARY);
  if (!module) return std::nullopt;
  ProjLibrary library;
#define ORVANE_PROJ_FUNCTION(name) library.name = module.GetProcAddress<decltype(::name)>(#name);
  ORVANE_PROJ_FUNCTIONS
#undef ORVANE_PROJ_FUNCTION
  module.KeepLoaded();
  return library;
}

/// PROJ once it has loaded. A load that failed, as it does while descriptors or memory run out,
/// is tried again by the next operation, so that reprojection does not stay off for the process.
const ProjLibrary* LoadProj() {
  static ProjLibrary library;
  static std::atomic<bool> loaded = false;
  if (loaded.load(std::memory_order_acquire)) return &library;
  static std::mutex loading;
  const std::lock_guard lock(loading);
  if (!loaded.load(std::memory_order_relaxed)) {
    const std::optional<ProjLibrary> found = LoadProjLibrary();
    if (!found) return nullptr;
    library = *found;
    loaded.store(true, std::memory_order_release);
  }
  return &library;
}

/// Only where an operation exists, and so PROJ has loaded.
const ProjLibrary& Proj() { return *LoadProj(); }

/// PROJ opens its database and its settings for every new object, needed or not, unless it cannot
/// find them.
void Isolate(PJ_CONTEXT* context) {
  const char* const nowhere = "/dev/null";
  Proj().proj_log_func(context, nullptr, [](void*, int, const char*) {});
  Proj().proj_context_set_search_paths(context, 1, &nowhere);
  Proj().proj_context_set_enable_network(context, false);
}

}  // namespace

CProjOperation::CProjOperation(const std::string& definition) {
  if (!LoadProj()) return;
  context_.reset(Proj().proj_context_create());
  if (!context_) return;
  Isolate(context_.get());
  operation_.reset(Proj().proj_create(context_.get(), definition.c_str()));
}

void CProjOperation::Destroy::operator()(PJ_CONTEXT* context) const {
  Proj().proj_context_destroy(context);
}

void CProjOperation::Destroy::operator()(PJ* operation) const { Proj().proj_destroy(operation); }

bool CProjOperation::Apply(PJ_DIRECTION direction, std::span<DPoint> points, double* z) const {
  const size_t count = points.size();
  Proj().proj_trans_generic(operation_.get(), direction, &points[0].x, sizeof(DPoint), count,
                            &points[0].y, sizeof(DPoint), count, z, sizeof *z, z ? count : 0,
                            nullptr, 0, 0);
  return std::ranges::all_of(points, IsFinite);
}

}  // namespace orvane
