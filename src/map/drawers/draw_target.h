#pragma once

#include "platform/gdi/hdc.h"

namespace orvane {

/// The passes in which a cased line is built up. A whole layer goes through one before the next.
enum class DrawPass {
  kMain = 1,  ///< Everything ordinary, and the casings.
  kInner,     ///< The lines inside the casings.
  kCenter,    ///< The thin lines that divide those.
};

/// Where a drawer or a font paints, and in which pass.
struct CDrawTarget {
  HDC dc{};
  DrawPass pass = DrawPass::kMain;
};

}  // namespace orvane
