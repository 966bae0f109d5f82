/*
 * Turns slot widths in key units into cap rectangles, walking blocks from left to right and their
 * rows downwards. The same running offsets give the frame's outer size. Slots without an id take
 * up room but yield no cap.
 */
#include "e2e/tools/board_probe/board_geometry.h"

#include <algorithm>

namespace probe {
namespace {

constexpr double kUnit = 40;
constexpr double kCapHeight = 36;
constexpr double kSpacing = 5;
constexpr double kBlockGap = 16;
// Border and inner margin of the frame.
constexpr double kFrameInset = 1 + 16;

}  // namespace

BoardGeometry naturalBoard(const lumacet::KeyLayout& layout) {
  BoardGeometry board{{}, 0, 0};
  double blockX = kFrameInset;
  double tallest = 0;
  for (const lumacet::KeyBlock& block : layout.blocks) {
    double y = 0;
    double blockWidth = 0;
    for (const lumacet::KeyRow& row : block) {
      double x = 0;
      bool hasKey = false;
      for (const lumacet::KeySlot& slot : row) {
        if (!slot.id.empty()) {
          board.caps.push_back({std::string(slot.id), blockX + x, kFrameInset + y,
                                slot.width * kUnit - kSpacing, kCapHeight});
          hasKey = true;
        }
        x += slot.width * kUnit;
      }
      blockWidth = std::max(blockWidth, x);
      // A row without keys adds only the 5 of spacing, a row with keys 41.
      y += (hasKey ? kCapHeight : 0) + kSpacing;
    }
    tallest = std::max(tallest, y);
    blockX += blockWidth + kBlockGap;
  }
  // Takes back the gap added after the last block.
  board.width = blockX - kBlockGap + kFrameInset;
  board.height = tallest + 2 * kFrameInset;
  return board;
}

}  // namespace probe
