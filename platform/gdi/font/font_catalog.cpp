#include "platform/gdi/font/font_catalog.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <mutex>
#include <span>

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

/// Has a configuration of its own, and so leaves alone a host that uses fontconfig too.
class FontCatalog {
 public:
  std::optional<FaceFile> Find(const Typeface& typeface, std::optional<char32_t> character) {
    const std::lock_guard lock(mutex_);
    for (const FcPattern* font : Ranking(typeface)) {
      if (IsOutline(font) && (!character || HasCharacter(font, *character))) return FileOf(font);
    }
    return std::nullopt;
  }

 private:
  static constexpr std::size_t kMaxRankings = 64;

  /// The installed faces, the nearest first.
  std::span<FcPattern* const> Ranking(const Typeface& typeface) {
    auto found = rankings_.find(typeface);
    if (found == rankings_.end()) {
      if (rankings_.size() == kMaxRankings) rankings_.clear();
      found = rankings_.emplace(typeface, Rank(typeface)).first;
    }
    const FcFontSet* fonts = found->second.get();
    if (!fonts) return {};
    return {fonts->fonts, static_cast<std::size_t>(fonts->nfont)};
  }

  FontSet Rank(const Typeface& typeface) const {
    const CHandle<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
    if (!config_ || !wanted) return nullptr;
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
  CHandle<FcConfig, FcConfigDestroy> config_{FcInitLoadConfigAndFonts()};
  std::map<Typeface, FontSet> rankings_;
};

}  // namespace

std::optional<FaceFile> FindFaceFile(const Typeface& typeface, std::optional<char32_t> character) {
  static FontCatalog catalog;
  return catalog.Find(typeface, character);
}

}  // namespace orvane
