#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "platform/gdi/font/glyph_image.h"
#include "platform/system/transient_error.h"
#include "platform/system/types.h"

namespace orvane {

/// The glyphs that one thread has rendered, in all fonts. When they outgrow their budget they are
/// all dropped: those in use are back within one map, and a hit has no order of use to keep up.
class GlyphCache {
 public:
  struct Key {
    /// Tells apart every font that the thread has made.
    std::uint64_t font;
    char32_t character;
    LONG angle;

    friend bool operator==(const Key&, const Key&) = default;
  };

  /// Calls `render` for an image that is not there, which gives an `Answer<GlyphImage>`; one that
  /// is not lasting is held, not kept. The answer is good until the next call.
  const GlyphImage& Find(const Key& key, auto render) {
    if (const auto found = images_.find(key); found != images_.end()) return found->second;
    Answer<GlyphImage> rendered = render();
    if (!rendered.lasting) return Hold(std::move(rendered.value));
    if (bytes_ > kBudget) {
      images_.clear();
      bytes_ = 0;
    }
    GlyphImage& image = images_.emplace(key, std::move(rendered.value)).first->second;
    image.runs.shrink_to_fit();
    bytes_ += kBytesPerEntry + image.runs.size() * sizeof(GlyphImage::Run);
    return image;
  }

  /// Keeps an image that is too large to cache, until the next such.
  const GlyphImage& Hold(GlyphImage image) { return held_ = std::move(image); }

 private:
  static constexpr std::size_t kBudget = 8 << 20;
  static constexpr std::size_t kBytesPerEntry = 128;

  struct Hash {
    std::size_t operator()(const Key& key) const noexcept {
      return key.font << 33 ^ static_cast<std::uint64_t>(key.angle) << 21 ^ key.character;
    }
  };

  std::unordered_map<Key, GlyphImage, Hash> images_;
  std::size_t bytes_ = 0;
  GlyphImage held_;
};

}  // namespace orvane
