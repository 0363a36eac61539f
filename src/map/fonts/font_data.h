#pragma once

#include <string_view>

#include "map/drawers/active_tool.h"
#include "platform/gdi/dc_state.h"
#include "server/ref_counted.h"
#include "typelib/enumerations.h"

namespace orvane {

struct FontSettings {
  /// Its escapement is the text's rotation.
  LOGFONT face{.height = 12, .quality = PROOF_QUALITY, .face_name = "Arial"};
  COLORREF color = RGB(0, 0, 0);
  bool outline = false;  ///< A halo of one pixel.
  COLORREF outline_color = RGB(255, 255, 255);
  TextAlign alignment = mcLeft;
};

/// Measures and draws text, in the ANSI code page. It is shared with the `Font` that it came from,
/// so a script's changes reach every holder.
///
/// Measuring and drawing stand between `SelectInto` and `Deselect`, which cannot fail;
/// `CActiveFont` pairs them.
class CFontData final : public CRefCounted<> {
 public:
  FontSettings& settings() { return settings_; }
  const FontSettings& settings() const { return settings_; }

  /// In tenths of a degree, counter-clockwise. It takes effect at the next `SelectInto`.
  void SetRotation(LONG tenths) { settings_.face.escapement = tenths; }

  /// A font is selected into one target at a time.
  void SelectInto(const CDrawTarget& target);
  void Deselect(const CDrawTarget& target);

  /// The size of the upright text, with all its lines. An outline adds one pixel each way.
  SIZE MeasureText(const CDrawTarget& target, std::string_view text) const;

  /// `MeasureText` for a font that is not selected.
  SIZE Measure(const CDrawTarget& target, std::string_view text);

  /// Draws one line from its top left corner.
  void DrawText(const CDrawTarget& target, POINT corner, std::string_view text) const;

  /// Draws the lines of a text from the top of `rect` down, in the font's own alignment.
  void DrawTextAligned(const CDrawTarget& target, std::string_view text, const RECT& rect) const {
    DrawTextAligned(target, text, rect, settings_.alignment);
  }

  /// An alignment that is none of the three counts as `mcLeft`.
  void DrawTextAligned(const CDrawTarget& target, std::string_view text, const RECT& rect,
                       TextAlign alignment) const;

 private:
  FontSettings settings_;

  // What the context held before `SelectInto`.
  LOGFONT previous_face_;
  COLORREF previous_color_ = 0;
  BackgroundMode previous_mode_ = TRANSPARENT;
};

using CActiveFont = CActiveTool<CFontData, &CFontData::SelectInto, &CFontData::Deselect>;

}  // namespace orvane
