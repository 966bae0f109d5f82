#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace lumacet {

// One position in a row of the board; a gap has an empty id and label.
struct KeySlot {
  std::string_view id;
  std::string_view label;
  // In key units: one unit is the width of a letter key.
  double width;
  // A cap that also covers the row below (the tall Enter): the lower part's
  // width, flush with the right edge; that row holds a gap where it sits.
  double lowerWidth = 0;
};

using KeyRow = std::span<const KeySlot>;
using KeyBlock = std::span<const KeyRow>;

extern const KeyBlock mainBlock;
extern const KeyBlock navCluster;
extern const KeyBlock numpadBlock;
// Drawn side by side in this order.
extern const std::array<KeyBlock, 3> boardBlocks;

// Every key of the board by its id; gaps are not in it.
const std::unordered_map<std::string_view, KeySlot>& slotById();
// The same for any board drawn as these blocks.
std::unordered_map<std::string_view, KeySlot> slotsOf(std::span<const KeyBlock> blocks);
int totalKeyCount();

// USB HID usage ID (keyboard/keypad page) to key id, for the board's keys only.
const std::unordered_map<int, std::string>& usbHidToKeyId();
std::optional<std::string_view> boardIdForHid(int code);
std::string hidLabel(int code);

}  // namespace lumacet
