/*
 * Builds the ISO family table on first call from three rows of its own and the 104-key rows it
 * shares. The table and its rows are spans, so the arrays they view are static and outlive the
 * call.
 */
#include "tester/src/logic/layout_family.h"

namespace lumacet {

// 105 keys: the extra key left of Z beside a short left Shift, and the key
// left of the tall Enter in place of the backslash above it.
const FamilyTable& isoTable() {
  static constexpr KeySlot row3[] = {
      {"tab", "Tab", 1.5},      {"keyQ", "Q", 1},
      {"keyW", "W", 1},         {"keyE", "E", 1},
      {"keyR", "R", 1},         {"keyT", "T", 1},
      {"keyY", "Y", 1},         {"keyU", "U", 1},
      {"keyI", "I", 1},         {"keyO", "O", 1},
      {"keyP", "P", 1},         {"bracketLeft", "[", 1},
      {"bracketRight", "]", 1}, {"enter", "Enter", 1.5, 1.25},
  };
  // Enter belongs to row3 but reaches down here: its lowerWidth of 1.25 equals the gap at the end,
  // and 1.75 + 12 + 1.25 gives the 15 units of the other rows.
  static constexpr KeySlot row4[] = {
      {"capsLock", "Caps", 1.75}, {"keyA", "A", 1}, {"keyS", "S", 1},      {"keyD", "D", 1},
      {"keyF", "F", 1},           {"keyG", "G", 1}, {"keyH", "H", 1},      {"keyJ", "J", 1},
      {"keyK", "K", 1},           {"keyL", "L", 1}, {"semicolon", ";", 1}, {"quote", "'", 1},
      {"intlHash", "#", 1},       {"", "", 1.25},
  };
  static constexpr KeySlot row5[] = {
      {"shiftLeft", "Shift", 1.25},
      {"intlBackslash", "<>|", 1},
      {"keyZ", "Z", 1},
      {"keyX", "X", 1},
      {"keyC", "C", 1},
      {"keyV", "V", 1},
      {"keyB", "B", 1},
      {"keyN", "N", 1},
      {"keyM", "M", 1},
      {"comma", ",", 1},
      {"period", ".", 1},
      {"slash", "/", 1},
      {"shiftRight", "Shift", 2.75},
  };
  // Not constexpr, because mainBlock is only declared in the header and is no constant expression
  // here.
  static const KeyRow rows[] = {mainBlock[0], mainBlock[1], row3, row4, row5, mainBlock[5]};
  static constexpr int dropped[] = {0x31};
  static constexpr HidCode added[] = {{0x32, "intlHash"}, {0x64, "intlBackslash"}};
  static const FamilyTable table{LayoutFamily::iso, "iso", rows, numpadBlock, dropped, added};
  return table;
}

}  // namespace lumacet
