/*
 * Builds the ABNT2 family table once, on first call, and hands out a reference to it. The table
 * holds spans, not copies, so the arrays behind it are static. Rows that match the 104-key board
 * are borrowed from mainBlock and numpadBlock; buildLookups later applies the dropped and added
 * codes to the 104-key HID map.
 */
#include "tester/src/logic/layout_family.h"

namespace lumacet {

// 107 keys: the ISO shape, a key between the slash key and a short right
// Shift, and a keypad comma key. Symbol keys carry the Brazilian legends.
const FamilyTable& abnt2Table() {
  static constexpr KeySlot row2[] = {
      {"backquote", "'", 1}, {"digit1", "1", 1},         {"digit2", "2", 1}, {"digit3", "3", 1},
      {"digit4", "4", 1},    {"digit5", "5", 1},         {"digit6", "6", 1}, {"digit7", "7", 1},
      {"digit8", "8", 1},    {"digit9", "9", 1},         {"digit0", "0", 1}, {"minus", "\u2212", 1},
      {"equal", "=", 1},     {"backspace", "\u232B", 2},
  };
  static constexpr KeySlot row3[] = {
      {"tab", "Tab", 1.5},      {"keyQ", "Q", 1},
      {"keyW", "W", 1},         {"keyE", "E", 1},
      {"keyR", "R", 1},         {"keyT", "T", 1},
      {"keyY", "Y", 1},         {"keyU", "U", 1},
      {"keyI", "I", 1},         {"keyO", "O", 1},
      {"keyP", "P", 1},         {"bracketLeft", "´", 1},
      {"bracketRight", "[", 1}, {"enter", "Enter", 1.5, 1.25},
  };
  // The closing gap is as wide as the lower part of Enter in row3, 1.25, so the row still fills 15
  // units: 1.75 + 12 + 1.25.
  static constexpr KeySlot row4[] = {
      {"capsLock", "Caps", 1.75}, {"keyA", "A", 1}, {"keyS", "S", 1},      {"keyD", "D", 1},
      {"keyF", "F", 1},           {"keyG", "G", 1}, {"keyH", "H", 1},      {"keyJ", "J", 1},
      {"keyK", "K", 1},           {"keyL", "L", 1}, {"semicolon", "Ç", 1}, {"quote", "~", 1},
      {"intlHash", "]", 1},       {"", "", 1.25},
  };
  // Both Shifts give up a unit to make room for two more keys: 1.25 + 12 + 1.75 = 15.
  static constexpr KeySlot row5[] = {
      {"shiftLeft", "Shift", 1.25},
      {"intlBackslash", "\\", 1},
      {"keyZ", "Z", 1},
      {"keyX", "X", 1},
      {"keyC", "C", 1},
      {"keyV", "V", 1},
      {"keyB", "B", 1},
      {"keyN", "N", 1},
      {"keyM", "M", 1},
      {"comma", ",", 1},
      {"period", ".", 1},
      {"slash", ";", 1},
      {"intlRo", "/", 1},
      {"shiftRight", "Shift", 1.75},
  };
  static const KeyRow rows[] = {mainBlock[0], row2, row3, row4, row5, mainBlock[5]};
  // The pad's decimal key types a comma; the comma key in the gap a period.
  static constexpr KeySlot padRow4[] = {
      {"numpad1", "1", 1}, {"numpad2", "2", 1}, {"numpad3", "3", 1}, {"numpadComma", ".", 1}};
  static constexpr KeySlot padRow5[] = {
      {"numpad0", "0", 2}, {"numpadDecimal", ",", 1}, {"", "", 1}};
  static const KeyRow padRows[] = {numpadBlock[0], numpadBlock[1], numpadBlock[2], padRow4,
                                   padRow5};
  // With 0x31 gone from the map and 0x32 in it, buildLookups makes 0x31 an alias of intlHash.
  static constexpr int dropped[] = {0x31};
  // No other family adds 0x85, so familyWithUsage can answer that code only with this one.
  static constexpr HidCode added[] = {
      {0x32, "intlHash"}, {0x64, "intlBackslash"}, {0x87, "intlRo"}, {0x85, "numpadComma"}};
  static const FamilyTable table{LayoutFamily::abnt2, "abnt2", rows, padRows, dropped, added};
  return table;
}

}  // namespace lumacet
