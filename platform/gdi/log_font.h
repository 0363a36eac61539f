#pragma once

#include <string>

#include "platform/system/types.h"

namespace orvane {

inline constexpr LONG FW_NORMAL = 400;
inline constexpr LONG FW_BOLD = 700;

inline constexpr BYTE DEFAULT_CHARSET = 1;
inline constexpr BYTE SYMBOL_CHARSET = 2;

/// Only `ANTIALIASED_QUALITY` smooths the edges; the others give hinted monochrome glyphs.
enum FontQuality : BYTE {
  DEFAULT_QUALITY,
  DRAFT_QUALITY,
  PROOF_QUALITY,
  NONANTIALIASED_QUALITY,
  ANTIALIASED_QUALITY,
};

/// A font. The description is all that a caller holds: it is selected as it is, and the device
/// finds the nearest installed face and caches its glyphs. Every value of every field is allowed.
struct LOGFONT {
  /// In pixels: of the cell when positive, of the characters when negative; 0 is a default size.
  LONG height = 0;
  /// In tenths of a degree, counter-clockwise.
  LONG escapement = 0;
  LONG weight = FW_NORMAL;
  bool italic = false;
  bool underline = false;
  bool strike_out = false;
  /// Has no say in how a text is read: that is always in the ANSI code page.
  BYTE charset = DEFAULT_CHARSET;
  FontQuality quality = DEFAULT_QUALITY;
  std::string face_name;

  friend bool operator==(const LOGFONT&, const LOGFONT&) = default;
};

}  // namespace orvane
