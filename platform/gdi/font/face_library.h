#pragma once

#include <freetype/freetype.h>

#include <map>
#include <memory>
#include <optional>

#include "platform/gdi/font/font_catalog.h"
#include "platform/gdi/font/font_face.h"
#include "platform/system/c_handle.h"

namespace orvane {

/// The faces that one thread has open: each installed one at most once. A face that could not be
/// opened for now, as descriptors or memory ran out, is opened again when next asked for.
class FaceLibrary {
 public:
  /// The face that `FindFaceFile` names, for as long as the library lives; null when there is none.
  Answer<FontFace*> Find(const Typeface& typeface,
                         std::optional<char32_t> character = std::nullopt) {
    const Answer<std::optional<FaceFile>> file = FindFaceFile(typeface, character);
    if (!file.value) return {.lasting = file.lasting};
    if (const auto known = faces_.find(*file.value); known != faces_.end()) {
      return {known->second.get()};
    }
    if (!Start()) return {.lasting = false};
    Answer<std::unique_ptr<FontFace>> face = FontFace::Open(library_.get(), *file.value);
    if (!face.lasting) return {.lasting = false};
    return {faces_.emplace(*file.value, std::move(face.value)).first->second.get()};
  }

 private:
  /// FreeType starts only where memory is left.
  bool Start() {
    FT_Library library = nullptr;
    if (!library_ && FT_Init_FreeType(&library) == 0) library_.reset(library);
    return library_ != nullptr;
  }

  /// Destroyed after the faces, which belong to it.
  CHandle<FT_LibraryRec_, FT_Done_FreeType> library_;
  /// Null for a file that holds no outlines.
  std::map<FaceFile, std::unique_ptr<FontFace>> faces_;
};

}  // namespace orvane
