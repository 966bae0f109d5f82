/*
 * Builds the JIS family table on first call; only the function row and the pad come from the
 * 104-key board. The main rows stay 15 units wide, so an added key is paid for by a narrower
 * neighbour. Ids in the rows and in the added codes must match, since buildLookups drops a code
 * whose id has no slot.
 */
#include "tester/src/logic/layout_family.h"

namespace lumacet {

// 109 keys: Yen beside a short Backspace, the tall Enter, Ro beside a short
// right Shift, and Muhenkan, Henkan and Katakana/Hiragana around a short
// space bar. Symbol keys carry the Japanese legends.
const FamilyTable& jisTable() {
  // Yen takes one of the two units that Backspace has on the 104-key board: 13 + 1 + 1 = 15.
  static constexpr KeySlot row2[] = {
      {"backquote", "半/全", 1}, {"digit1", "1", 1},  {"digit2", "2", 1},
      {"digit3", "3", 1},        {"digit4", "4", 1},  {"digit5", "5", 1},
      {"digit6", "6", 1},        {"digit7", "7", 1},  {"digit8", "8", 1},
      {"digit9", "9", 1},        {"digit0", "0", 1},  {"minus", "\u2212", 1},
      {"equal", "^", 1},         {"intlYen", "¥", 1}, {"backspace", "\u232B", 1},
  };
  static constexpr KeySlot row3[] = {
      {"tab", "Tab", 1.5},      {"keyQ", "Q", 1},
      {"keyW", "W", 1},         {"keyE", "E", 1},
      {"keyR", "R", 1},         {"keyT", "T", 1},
      {"keyY", "Y", 1},         {"keyU", "U", 1},
      {"keyI", "I", 1},         {"keyO", "O", 1},
      {"keyP", "P", 1},         {"bracketLeft", "@", 1},
      {"bracketRight", "[", 1}, {"enter", "Enter", 1.5, 1.25},
  };
  static constexpr KeySlot row4[] = {
      {"capsLock", "英数", 1.75}, {"keyA", "A", 1}, {"keyS", "S", 1},      {"keyD", "D", 1},
      {"keyF", "F", 1},           {"keyG", "G", 1}, {"keyH", "H", 1},      {"keyJ", "J", 1},
      {"keyK", "K", 1},           {"keyL", "L", 1}, {"semicolon", ";", 1}, {"quote", ":", 1},
      {"intlHash", "]", 1},       {"", "", 1.25},
  };
  // Only the right Shift gives up a unit here: 2.25 + 11 + 1.75 = 15.
  static constexpr KeySlot row5[] = {
      {"shiftLeft", "Shift", 2.25},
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
      {"intlRo", "\\ろ", 1},
      {"shiftRight", "Shift", 1.75},
  };
  // The three added keys take 3 units from the space bar, 6.25 down to 3.25.
  static constexpr KeySlot row6[] = {
      {"controlLeft", "Ctrl", 1.25},
      {"metaLeft", "Win", 1.25},
      {"altLeft", "Alt", 1.25},
      {"nonConvert", "無変換", 1},
      {"space", "", 3.25},
      {"convert", "変換", 1},
      {"kanaMode", "かな", 1},
      {"altRight", "Alt", 1.25},
      {"metaRight", "Win", 1.25},
      {"contextMenu", "\u2630", 1.25},
      {"controlRight", "Ctrl", 1.25},
  };
  static const KeyRow rows[] = {mainBlock[0], row2, row3, row4, row5, row6};
  static constexpr int dropped[] = {0x31};
  // ABNT2 adds 0x87 too, but JIS comes earlier in menu order, so familyWithUsage tries it first.
  static constexpr HidCode added[] = {
      {0x32, "intlHash"}, {0x87, "intlRo"},  {0x88, "kanaMode"},
      {0x89, "intlYen"},  {0x8A, "convert"}, {0x8B, "nonConvert"},
  };
  static const FamilyTable table{LayoutFamily::jis, "jis", rows, numpadBlock, dropped, added};
  return table;
}

}  // namespace lumacet
