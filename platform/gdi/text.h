#pragma once

#include <string_view>

#include "platform/gdi/hdc.h"
#include "platform/system/types.h"

// Text in the context's font and text colour. Texts are in the ANSI code page, and `&` is a
// character like any other. A size is that of the upright text, whatever the font's escapement.

namespace orvane {

enum TextFormat { DT_LEFT, DT_CENTER, DT_RIGHT };

/// Draws one line, with the top left corner of its first cell at (x, y), turned about that corner.
/// Control characters, line breaks among them, take no room.
bool TextOut(HDC dc, LONG x, LONG y, std::string_view text);

/// The size of what `TextOut` draws; 0 x 0 for the empty text.
SIZE GetTextExtentPoint(HDC dc, std::string_view text);

/// Splits a text at CR, LF and CR LF and draws the lines from the top of `rect` down, each aligned
/// between its sides, the whole turned about its top left corner. Nothing is cut off at the sides.
/// Answers the height of the lines.
LONG DrawText(HDC dc, std::string_view text, const RECT& rect, TextFormat format);

/// The size of the rectangle that `DrawText` needs; 0 x 0 for the empty text.
SIZE CalcTextRect(HDC dc, std::string_view text);

}  // namespace orvane
