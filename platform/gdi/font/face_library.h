#pragma once

#include <freetype/freetype.h>

#include <map>
#include <memory>
#include <optional>

#include "platform/gdi/font/font_catalog.h"
#include "platform/gdi/font/font_face.h"
#include "platform/system/c_handle.h"

namespace orvane {

/// The faces that one thread has open: each installed one at most once.
class FaceLibrary {
 public:
  FaceLibrary() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) == 0) library_.reset(library);
  }

  /// The face that `FindFaceFile` names, for as long as the library lives; null when there is none.
  FontFace* Find(const Typeface& typeface, std::optional<char32_t> character = std::nullopt) {
    const std::optional<FaceFile> file = FindFaceFile(typeface, character);
    if (!file || !library_) return nullptr;
    std::unique_ptr<FontFace>& face = faces_[*file];
    if (!face) face = FontFace::Open(library_.get(), *file);
    return face.get();
  }

 private:
  CHandle<FT_LibraryRec_, FT_Done_FreeType> library_;
  std::map<FaceFile, std::unique_ptr<FontFace>> faces_;
};

}  // namespace orvane
