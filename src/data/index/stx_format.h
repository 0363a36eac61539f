#pragma once

#include <cstddef>
#include <string_view>

// A spatial index file is a tree of boxes, each with the records that it is the last to enclose.
// Integers have 32 bits; everything is little-endian and without padding.
//
//   file:  magic, record count, depth, the root node
//   node:  bytes in all its descendants, box (left, top, right, bottom),
//          record count, the records' indices, child count, the child nodes

namespace orvane {

inline constexpr std::string_view kShapefileIndexExtension = ".stx";
inline constexpr std::string_view kTabIndexExtension = ".ttx";

inline constexpr std::string_view kStxMagic = "STX10";
inline constexpr std::size_t kStxRootOffset = 13;
inline constexpr std::size_t kStxMostChildren = 4;

}  // namespace orvane
