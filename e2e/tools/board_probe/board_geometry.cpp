#include "e2e/tools/board_probe/board_geometry.h"

#include "tester/src/logic/models.h"

namespace probe {
namespace {

constexpr double kUnit = 40;
constexpr double kCapHeight = 36;
constexpr double kSpacing = 5;
constexpr double kBlockGap = 16;
// Border and inner margin of the frame.
constexpr double kFrameInset = 1 + 16;
constexpr double kBlockWidths[] = {15 * kUnit, 3 * kUnit, 4 * kUnit};

}  // namespace

std::vector<CapRect> naturalCaps() {
  std::vector<CapRect> caps;
  double blockX = kFrameInset;
  for (size_t b = 0; b < lumacet::boardBlocks.size(); ++b) {
    double y = kFrameInset;
    for (const lumacet::KeyRow& row : lumacet::boardBlocks[b]) {
      double x = blockX;
      bool hasKey = false;
      for (const lumacet::KeySlot& slot : row) {
        if (!slot.id.empty()) {
          caps.push_back({std::string(slot.id), x, y, slot.width * kUnit - kSpacing, kCapHeight});
          hasKey = true;
        }
        x += slot.width * kUnit;
      }
      y += (hasKey ? kCapHeight : 0) + kSpacing;
    }
    blockX += kBlockWidths[b] + kBlockGap;
  }
  return caps;
}

}  // namespace probe
