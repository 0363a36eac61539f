#pragma once

#include <compare>
#include <optional>
#include <string>

#include "platform/system/transient_error.h"

namespace orvane {

/// A face as a caller asks for it, installed or not.
struct Typeface {
  /// In the ANSI code page.
  std::string name;
  bool bold = false;
  bool italic = false;

  friend auto operator<=>(const Typeface&, const Typeface&) = default;
};

/// An installed face.
struct FaceFile {
  std::string path;
  int index = 0;

  friend auto operator<=>(const FaceFile&, const FaceFile&) = default;
};

/// The installed outline face that is nearest to `typeface`, among those that have `character` when
/// one is given. All threads share the catalogue under a lock, so callers keep what they learn,
/// unless it is not lasting: the catalogue could not be read for now, as descriptors or memory ran
/// out, and the next call reads it again.
Answer<std::optional<FaceFile>> FindFaceFile(const Typeface& typeface,
                                             std::optional<char32_t> character = std::nullopt);

}  // namespace orvane
