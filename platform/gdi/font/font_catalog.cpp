#include "platform/gdi/font/font_catalog.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <mutex>
#include <span>
#include <utility>

#include "platform/system/c_handle.h"
#include "platform/system/code_page.h"

namespace orvane {
namespace {

using FontSet = CHandle<FcFontSet, FcFontSetDestroy>;

bool IsOutline(const FcPattern* font) {
  FcBool outline = FcFalse;
  return FcPatternGetBool(font, FC_OUTLINE, 0, &outline) == FcResultMatch && outline;
}

bool HasCharacter(const FcPattern* font, char32_t character) {
  FcCharSet* characters = nullptr;
  return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
         FcCharSetHasChar(characters, character);
}

std::optional<FaceFile> FileOf(const FcPattern* font) {
  FcChar8* path = nullptr;
  int index = 0;
  if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch) return std::nullopt;
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  return FaceFile{reinterpret_cast<const char*>(path), index};
}

bool HasFonts(FcConfig* config) {
  const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
  return fonts && fonts->nfont > 0;
}

/// Has a configuration of its own, and so leaves alone a host that uses fontconfig too.
///
/// Fontconfig passes over every file and folder that it cannot open, and gives no reason: when
/// descriptors ran out, its configuration holds no fonts, as on a system that has none. So the
/// catalogue is read only while the process has descriptors left, and one without fonts is kept
/// only when it still has some once the catalogue has been read. Nor is a ranking kept that could
/// not be made, as memory ran out.
class FontCatalog {
 public:
  Answer<std::optional<FaceFile>> Find(const Typeface& typeface,
                                       std::optional<char32_t> character) {
    const std::lock_guard lock(mutex_);
    if (!Load()) return {.lasting = false};
    if (!HasFonts(config_.get())) return {};
    const FcFontSet* ranking = Ranking(typeface);
    if (!ranking) return {.lasting = false};
    for (const FcPattern* font : std::span(ranking->fonts, std::size_t(ranking->nfont))) {
      if (IsOutline(font) && (!character || HasCharacter(font, *character))) {
        return {FileOf(font)};
      }
    }
    return {};
  }

 private:
  static constexpr std::size_t kMaxRankings = 64;

  bool Load() {
    if (config_) return true;
    if (!CanOpenFiles()) return false;
    CHandle<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    if (!config || (!HasFonts(config.get()) && !CanOpenFiles())) return false;
    config_ = std::move(config);
    return true;
  }

  /// The installed faces, the nearest first. Null when fontconfig could not rank them.
  const FcFontSet* Ranking(const Typeface& typeface) {
    auto found = rankings_.find(typeface);
    if (found == rankings_.end()) {
      FontSet ranking = Rank(typeface);
      if (!ranking) return nullptr;
      if (rankings_.size() == kMaxRankings) rankings_.clear();
      found = rankings_.emplace(typeface, std::move(ranking)).first;
    }
    return found->second.get();
  }

  FontSet Rank(const Typeface& typeface) const {
    const CHandle<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
    if (!wanted) return nullptr;
    const std::string family = AnsiToUtf8(typeface.name);
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT,
                        typeface.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(wanted.get(), FC_SLANT, typeface.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(wanted.get(), FC_OUTLINE, FcTrue);
    FcConfigSubstitute(config_.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultMatch;
    return FontSet(FcFontSort(config_.get(), wanted.get(), /*trim=*/FcTrue, nullptr, &result));
  }

  std::mutex mutex_;
  CHandle<FcConfig, FcConfigDestroy> config_;
  std::map<Typeface, FontSet> rankings_;
};

}  // namespace

Answer<std::optional<FaceFile>> FindFaceFile(const Typeface& typeface,
                                             std::optional<char32_t> character) {
  static FontCatalog catalog;
  return catalog.Find(typeface, character);
}

}  // namespace orvane
