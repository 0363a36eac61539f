/*
 * Lends a thread a cache that it then uses without a lock, and finds or makes the font in it that
 * serves a request. The mutex guards the idle stack, when a thread first asks and when it ends.
 * Caches change hands by pointer, so the faces and images that a font refers to stay where they
 * are.
 */
#include "platform/gdi/font/font_cache.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <utility>

namespace orvane {
namespace {

constexpr std::size_t kMaxFonts = 64;
constexpr std::size_t kMaxIdleCaches = 16;

/// The caches of threads that have ended.
struct IdleCaches {
  std::mutex mutex;
  std::array<std::unique_ptr<FontCache>, kMaxIdleCaches> caches;
  std::size_t count = 0;
};

/// A thread's hold on a cache. It shares the idle caches, as it may outlive the library's statics.
class Lease {
 public:
  explicit Lease(std::shared_ptr<IdleCaches> idle) : idle_(std::move(idle)) {
    const std::lock_guard lock(idle_->mutex);
    cache_ =
        idle_->count > 0 ? std::move(idle_->caches[--idle_->count]) : std::make_unique<FontCache>();
  }

  ~Lease() {
    const std::lock_guard lock(idle_->mutex);
    if (idle_->count < kMaxIdleCaches) idle_->caches[idle_->count++] = std::move(cache_);
  }

  FontCache& cache() const { return *cache_; }

 private:
  std::shared_ptr<IdleCaches> idle_;
  std::unique_ptr<FontCache> cache_;
};

}  // namespace

FontCache& FontCache::OfThisThread() {
  static const auto idle = std::make_shared<IdleCaches>();
  thread_local const Lease lease(idle);
  return lease.cache();
}

ScaledFont& FontCache::Find(const LOGFONT& font) {
  auto found = std::ranges::find_if(fonts_, [&](const auto& known) { return known->Serves(font); });
  // A font that is not lasting is made again under a new number, so no glyph cached for the old
  // one matches.
  if (found != fonts_.end() && !(*found)->lasting()) {
    fonts_.erase(found);
    found = fonts_.end();
  }
  if (found == fonts_.end()) {
    if (fonts_.size() == kMaxFonts) fonts_.pop_back();
    found = fonts_.insert(fonts_.end(),
                          std::make_unique<ScaledFont>(font, ++fonts_made_, faces_, images_));
  }
  // With A, B, C in the list and C found, this gives C, A, B, so the back holds the font unused
  // for longest.
  std::rotate(fonts_.begin(), found, found + 1);
  return *fonts_.front();
}

}  // namespace orvane
