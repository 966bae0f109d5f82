/*
 * Builds the Korean family table on first call by swapping the bottom row of the 104-key main
 * block; no code is dropped, so the backslash keeps 0x31.
 */
#include "tester/src/logic/layout_family.h"

namespace lumacet {

// 106 keys: the 104 and Hanja and Han/Yeong either side of a shorter space bar.
const FamilyTable& koreanTable() {
  // Two keys of 1.25 come out of the space bar: 6.25 - 2.5 = 3.75.
  static constexpr KeySlot row6[] = {
      {"controlLeft", "Ctrl", 1.25},  {"metaLeft", "Win", 1.25},  {"altLeft", "Alt", 1.25},
      {"lang2", "한자", 1.25},        {"space", "", 3.75},        {"lang1", "한/영", 1.25},
      {"altRight", "Alt", 1.25},      {"metaRight", "Win", 1.25}, {"contextMenu", "\u2630", 1.25},
      {"controlRight", "Ctrl", 1.25},
  };
  static const KeyRow rows[] = {mainBlock[0], mainBlock[1], mainBlock[2],
                                mainBlock[3], mainBlock[4], row6};
  static constexpr HidCode added[] = {{0x90, "lang1"}, {0x91, "lang2"}};
  static const FamilyTable table{LayoutFamily::korean, "korean", rows, numpadBlock, {}, added};
  return table;
}

}  // namespace lumacet
