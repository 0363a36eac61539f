#pragma once

#include "platform/gdi/bitmap.h"
#include "platform/gdi/hdc.h"
#include "platform/system/types.h"

// Block copies. A picture is stretched to the target by repeating and dropping pixels, and mirrored
// where the target's sides are swapped. Only the visible part of the target costs anything.

namespace orvane {

/// Copies the block of the target's size that starts at `from`, in the coordinates of `source`.
/// Where that block leaves its surface, the target stays as it is.
bool BitBlt(HDC dc, const RECT& target, HDC source, POINT from);

bool StretchDIBits(HDC dc, const RECT& target, const Bitmap& picture);

/// Masks out the pixels that have exactly the colour `transparent`.
bool TransparentBlt(HDC dc, const RECT& target, const Bitmap& picture, COLORREF transparent);

/// An `alpha` of 0 leaves the target as it is, and one of 255 copies the picture.
bool AlphaBlend(HDC dc, const RECT& target, const Bitmap& picture, BYTE alpha);

}  // namespace orvane
