#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdi/font/face_library.h"
#include "platform/gdi/font/glyph_cache.h"
#include "platform/gdi/font/scaled_font.h"
#include "platform/gdi/log_font.h"

namespace orvane {

/// Faces, fonts and glyphs, of bounded size. Each thread has a cache to itself, so text takes no
/// lock; when the thread ends its cache waits for the next one, so a server that starts a thread
/// for each request stays warm too.
class FontCache {
 public:
  static FontCache& OfThisThread();

  /// Good until the next call.
  ScaledFont& Find(const LOGFONT& font);

 private:
  FaceLibrary faces_;
  GlyphCache images_;
  /// The most recently used first.
  std::vector<std::unique_ptr<ScaledFont>> fonts_;
  std::uint64_t fonts_made_ = 0;
};

}  // namespace orvane
