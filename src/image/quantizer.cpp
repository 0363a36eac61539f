#include "image/quantizer.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <vector>

#include "image/color_cell.h"
#include "image/median_cut.h"

namespace orvane {
namespace {

constexpr std::size_t kPixelSize = Bitmap::kBytesPerPixel;

std::uint64_t LoadWord(const BYTE* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

/// How many pixels at the start of `row` are alike. Within such a run each byte equals the one a
/// pixel further on, which can be tested eight bytes at a time.
std::size_t RunLength(std::span<const BYTE> row) {
  static_assert(std::endian::native == std::endian::little);
  const std::size_t comparable = row.size() - kPixelSize;
  // In a photograph nearly every run is one pixel, and a branch finds that sooner than counting.
  if (comparable == 0 || std::memcmp(&row[0], &row[kPixelSize], kPixelSize) != 0) return 1;
  std::size_t same = 0;
  for (; same + sizeof(std::uint64_t) <= comparable; same += sizeof(std::uint64_t)) {
    if (const std::uint64_t difference = LoadWord(&row[same]) ^ LoadWord(&row[same + kPixelSize])) {
      return 1 + (same + std::countr_zero(difference) / 8) / kPixelSize;
    }
  }
  while (same < comparable && row[same] == row[same + kPixelSize]) ++same;
  return 1 + same / kPixelSize;
}

/// Calls `visit(cell, length)` for each run of like pixels. A map is mostly long runs, so both
/// passes over it cost little more than reading it.
void ForEachRun(std::span<const BYTE> row, auto visit) {
  while (!row.empty()) {
    const std::size_t length = RunLength(row);
    visit(CellOfPixel(row.data()), length);
    row = row.subspan(length * kPixelSize);
  }
}

std::vector<CellCount> CountCells(const Bitmap& picture) {
  constexpr std::size_t kMaxCount = std::numeric_limits<std::uint16_t>::max();
  std::vector<std::uint16_t> histogram(kColorCellCount);
  std::vector<CellCount> cells;
  for (LONG y = 0; y < picture.height(); ++y) {
    ForEachRun(picture.Row(y), [&](ColorCell cell, std::size_t length) {
      if (histogram[cell] == 0) cells.push_back({.cell = cell});
      histogram[cell] = static_cast<std::uint16_t>(std::min(histogram[cell] + length, kMaxCount));
    });
  }
  for (CellCount& count : cells) count.pixels = histogram[count.cell];
  return cells;
}

/// Finds the nearest of a palette's colours by trying them all, which is done once for each cell
/// in use. The colours are stored axis by axis and ready weighted, so that the loop vectorises.
class CNearestColor {
 public:
  explicit CNearestColor(std::span<const ColorPoint> colors)
      : count_(static_cast<int>(colors.size())) {
    for (int index = 0; index < count_; ++index) {
      for (const ColorAxis axis : kColorAxes) axes_[axis][index] = Weighted(colors[index], axis);
    }
  }

  /// Of equally near colours, the first.
  BYTE Find(const ColorPoint& color) const {
    int best = std::numeric_limits<int>::max();
    for (int index = 0; index < count_; ++index) {
      int distance = 0;
      for (const ColorAxis axis : kColorAxes) {
        const auto step = static_cast<SHORT>(axes_[axis][index] - Weighted(color, axis));
        distance += step * step;
      }
      best = std::min(best, distance << CIndexedImage::kBitsPerPixel | index);
    }
    return static_cast<BYTE>(best);
  }

 private:
  static SHORT Weighted(const ColorPoint& color, ColorAxis axis) {
    return static_cast<SHORT>(color[axis] * kAxisWeights[axis]);
  }

  int count_;
  std::array<std::array<SHORT, CIndexedImage::kColorCount>, kColorAxes.size()> axes_;
};

/// The palette index of each of the cells, by cell number.
std::vector<BYTE> InverseColorMap(std::span<const CellCount> cells,
                                  std::span<const ColorPoint> colors) {
  const CNearestColor nearest(colors);
  std::vector<BYTE> indices(kColorCellCount);
  for (const CellCount& count : cells) indices[count.cell] = nearest.Find(CellCenter(count.cell));
  return indices;
}

CIndexedImage::Palette PaletteOf(std::span<const ColorPoint> colors) {
  CIndexedImage::Palette palette{};
  std::ranges::transform(colors, palette.begin(), [](const ColorPoint& color) {
    return RGB(color[kRedAxis], color[kGreenAxis], color[kBlueAxis]);
  });
  return palette;
}

}  // namespace

CIndexedImage QuantizeToPalette(const Bitmap& picture) {
  std::vector<CellCount> cells = CountCells(picture);
  const std::vector<ColorPoint> colors = MedianCut(cells, CIndexedImage::kColorCount);
  const std::vector<BYTE> indices = InverseColorMap(cells, colors);

  CIndexedImage image(picture.width(), picture.height(), PaletteOf(colors));
  for (LONG y = 0; y < picture.height(); ++y) {
    BYTE* next = image.Row(y).data();
    ForEachRun(picture.Row(y), [&](ColorCell cell, std::size_t length) {
      *next++ = indices[cell];  // Spares a lone pixel the call to fill.
      next = std::fill_n(next, length - 1, indices[cell]);
    });
  }
  return image;
}

}  // namespace orvane
