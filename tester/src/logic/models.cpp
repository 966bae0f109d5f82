/*
 * Holds the 104-key board as constant tables and derives the lookups from them. Slots form rows,
 * rows form blocks, and slotsOf flattens blocks into a map by key id, for this board and for those
 * of the layout families. A second map leads from HID usage to key id. Both maps are built on
 * first use and then stay unchanged, so references and views into them remain valid. The two sides
 * meet only through the spelling of the ids.
 */
#include "tester/src/logic/models.h"

#include <cstdio>

namespace lumacet {
namespace {

// slotsOf skips a slot by its empty id, so a gap takes up width but is not counted as a key.
constexpr KeySlot gap(double width) { return {"", "", width}; }

// Thirteen keys and four gaps of 0.5 make 15 units, the width of the other main rows; the last gap
// only fills the right end.
constexpr KeySlot mainRow1[] = {
    {"escape", "Esc", 1}, gap(0.5), {"f1", "F1", 1}, {"f2", "F2", 1},   {"f3", "F3", 1},
    {"f4", "F4", 1},      gap(0.5), {"f5", "F5", 1}, {"f6", "F6", 1},   {"f7", "F7", 1},
    {"f8", "F8", 1},      gap(0.5), {"f9", "F9", 1}, {"f10", "F10", 1}, {"f11", "F11", 1},
    {"f12", "F12", 1},    gap(0.5),
};
constexpr KeySlot mainRow2[] = {
    {"backquote", "`", 1}, {"digit1", "1", 1},         {"digit2", "2", 1}, {"digit3", "3", 1},
    {"digit4", "4", 1},    {"digit5", "5", 1},         {"digit6", "6", 1}, {"digit7", "7", 1},
    {"digit8", "8", 1},    {"digit9", "9", 1},         {"digit0", "0", 1}, {"minus", "\u2212", 1},
    {"equal", "=", 1},     {"backspace", "\u232B", 2},
};
constexpr KeySlot mainRow3[] = {
    {"tab", "Tab", 1.5},      {"keyQ", "Q", 1},         {"keyW", "W", 1}, {"keyE", "E", 1},
    {"keyR", "R", 1},         {"keyT", "T", 1},         {"keyY", "Y", 1}, {"keyU", "U", 1},
    {"keyI", "I", 1},         {"keyO", "O", 1},         {"keyP", "P", 1}, {"bracketLeft", "[", 1},
    {"bracketRight", "]", 1}, {"backslash", "\\", 1.5},
};
constexpr KeySlot mainRow4[] = {
    {"capsLock", "Caps", 1.75}, {"keyA", "A", 1}, {"keyS", "S", 1},      {"keyD", "D", 1},
    {"keyF", "F", 1},           {"keyG", "G", 1}, {"keyH", "H", 1},      {"keyJ", "J", 1},
    {"keyK", "K", 1},           {"keyL", "L", 1}, {"semicolon", ";", 1}, {"quote", "'", 1},
    {"enter", "Enter", 2.25},
};
constexpr KeySlot mainRow5[] = {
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
    {"shiftRight", "Shift", 2.75},
};
// The space bar has an empty label but a real id, so it is a key and not a gap.
constexpr KeySlot mainRow6[] = {
    {"controlLeft", "Ctrl", 1.25},   {"metaLeft", "Win", 1.25},
    {"altLeft", "Alt", 1.25},        {"space", "", 6.25},
    {"altRight", "Alt", 1.25},       {"metaRight", "Win", 1.25},
    {"contextMenu", "\u2630", 1.25}, {"controlRight", "Ctrl", 1.25},
};
constexpr KeyRow mainRows[] = {mainRow1, mainRow2, mainRow3, mainRow4, mainRow5, mainRow6};

constexpr KeySlot navRow1[] = {
    {"printScreen", "PrtSc", 1}, {"scrollLock", "ScrLk", 1}, {"pause", "Pause", 1}};
constexpr KeySlot navRow2[] = {{"insert", "Ins", 1}, {"home", "Home", 1}, {"pageUp", "PgUp", 1}};
constexpr KeySlot navRow3[] = {{"delete", "Del", 1}, {"end", "End", 1}, {"pageDown", "PgDn", 1}};
// A thin spacer between the editing keys and the arrows.
constexpr KeySlot navRow4[] = {gap(3)};
constexpr KeySlot navRow5[] = {gap(1), {"arrowUp", "\u2191", 1}, gap(1)};
constexpr KeySlot navRow6[] = {
    {"arrowLeft", "\u2190", 1}, {"arrowDown", "\u2193", 1}, {"arrowRight", "\u2192", 1}};
constexpr KeyRow navRows[] = {navRow1, navRow2, navRow3, navRow4, navRow5, navRow6};

constexpr KeySlot padRow1[] = {{"numLock", "Num", 1},
                               {"numpadDivide", "/", 1},
                               {"numpadMultiply", "*", 1},
                               {"numpadSubtract", "\u2212", 1}};
constexpr KeySlot padRow2[] = {
    {"numpad7", "7", 1}, {"numpad8", "8", 1}, {"numpad9", "9", 1}, {"numpadAdd", "+", 1}};
constexpr KeySlot padRow3[] = {
    {"numpad4", "4", 1}, {"numpad5", "5", 1}, {"numpad6", "6", 1}, {"numpadEnter", "Enter", 1}};
constexpr KeySlot padRow4[] = {
    {"numpad1", "1", 1}, {"numpad2", "2", 1}, {"numpad3", "3", 1}, gap(1)};
// The double-width zero, the decimal key and the gap add up to 4 units, like the pad rows above.
constexpr KeySlot padRow5[] = {{"numpad0", "0", 2}, {"numpadDecimal", ".", 1}, gap(1)};
constexpr KeyRow padRows[] = {padRow1, padRow2, padRow3, padRow4, padRow5};

struct FixedCode {
  int code;
  const char* id;
};

// An id must be spelled as in the slots: buildLookups erases a code whose id has no slot, without
// any error. 50 and 100 are absent because this board lacks those keys; families that have them
// add them as 0x32 and 0x64.
constexpr FixedCode fixedCodes[] = {
    {40, "enter"},        {41, "escape"},         {42, "backspace"},      {43, "tab"},
    {44, "space"},        {45, "minus"},          {46, "equal"},          {47, "bracketLeft"},
    {48, "bracketRight"}, {49, "backslash"},      {51, "semicolon"},      {52, "quote"},
    {53, "backquote"},    {54, "comma"},          {55, "period"},         {56, "slash"},
    {57, "capsLock"},     {70, "printScreen"},    {71, "scrollLock"},     {72, "pause"},
    {73, "insert"},       {74, "home"},           {75, "pageUp"},         {76, "delete"},
    {77, "end"},          {78, "pageDown"},       {79, "arrowRight"},     {80, "arrowLeft"},
    {81, "arrowDown"},    {82, "arrowUp"},        {101, "contextMenu"},   {224, "controlLeft"},
    {225, "shiftLeft"},   {226, "altLeft"},       {227, "metaLeft"},      {228, "controlRight"},
    {229, "shiftRight"},  {230, "altRight"},      {231, "metaRight"},     {83, "numLock"},
    {84, "numpadDivide"}, {85, "numpadMultiply"}, {86, "numpadSubtract"}, {87, "numpadAdd"},
    {88, "numpadEnter"},  {89, "numpad1"},        {90, "numpad2"},        {91, "numpad3"},
    {92, "numpad4"},      {93, "numpad5"},        {94, "numpad6"},        {95, "numpad7"},
    {96, "numpad8"},      {97, "numpad9"},        {98, "numpad0"},        {99, "numpadDecimal"},
};

// The ranges must not overlap, since emplace keeps the first entry for a code: letters take 4 to
// 29, digits 30 to 39, the function keys 58 to 69, and the fixed codes lie around them.
std::unordered_map<int, std::string> buildHidMap() {
  std::unordered_map<int, std::string> map;
  const std::string_view letters = "abcdefghijklmnopqrstuvwxyz";
  for (int i = 0; i < 26; ++i) {
    map.emplace(4 + i, std::string("key") + static_cast<char>(letters[i] - 'a' + 'A'));
  }
  // Zero comes last, as on the keyboard: digit1 is 30 and digit0 is 39.
  const std::string_view digits = "1234567890";
  for (int i = 0; i < 10; ++i) map.emplace(30 + i, std::string("digit") + digits[i]);
  for (const FixedCode& fixed : fixedCodes) map.emplace(fixed.code, fixed.id);
  // Appending, not "f" + number: GCC 12 warns falsely on that concatenation.
  for (int i = 0; i < 12; ++i) map.emplace(58 + i, std::string("f").append(std::to_string(i + 1)));
  return map;
}

}  // namespace

// These have external linkage only because models.h, included above, declares them extern; a
// constexpr variable at namespace scope is otherwise local to its file. Being
// constant-initialized, they can be read even while other statics are being built.
constexpr KeyBlock mainBlock{mainRows};
constexpr KeyBlock navCluster{navRows};
constexpr KeyBlock numpadBlock{padRows};
constexpr std::array<KeyBlock, 3> boardBlocks{mainBlock, navCluster, numpadBlock};

// The slots are copied, but their ids and labels still view the original text, which must outlive
// the map. If an id occurs twice, the first slot stays and the key count is one lower.
std::unordered_map<std::string_view, KeySlot> slotsOf(std::span<const KeyBlock> blocks) {
  std::unordered_map<std::string_view, KeySlot> slots;
  for (const KeyBlock& block : blocks) {
    for (const KeyRow& row : block) {
      for (const KeySlot& slot : row) {
        if (!slot.id.empty()) slots.emplace(slot.id, slot);
      }
    }
  }
  return slots;
}

const std::unordered_map<std::string_view, KeySlot>& slotById() {
  static const std::unordered_map<std::string_view, KeySlot> slots = slotsOf(boardBlocks);
  return slots;
}

int totalKeyCount() {
  static const int count = static_cast<int>(slotById().size());
  return count;
}

// The layouts' HID maps hold views of these strings, so the map must not be changed after it is
// built.
const std::unordered_map<int, std::string>& usbHidToKeyId() {
  static const std::unordered_map<int, std::string> map = buildHidMap();
  return map;
}

std::optional<std::string_view> boardIdForHid(int code) {
  const auto& map = usbHidToKeyId();
  // The result views a string inside the static map, so it stays valid after the return.
  if (auto found = map.find(code); found != map.end()) return found->second;
  return std::nullopt;
}

std::string hidLabel(int code) {
  // Eight hex digits and the terminator are the most a 32-bit code needs, even a negative one.
  // Short codes are padded to two digits: 4 gives "HID 0x04".
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned>(code));
  return std::string("HID 0x") + digits;
}

}  // namespace lumacet
