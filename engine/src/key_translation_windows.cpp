// Win32 key messages to USB HID usages, by scan code and extended bit.
// Supports: the 104-key US board, F13-F24, the ISO key, keypad equals and the
// Japanese and Korean keys; repeats from the previous-state bit; the quirks of
// real Windows below, one function each.
#include "key_translation_windows.h"

#include <array>

#include "win32_key_codes.h"

namespace engine {

namespace {

constexpr uint32_t keyboardPage = 0x00070000;

constexpr uint8_t printScreen = 0x46;
constexpr uint8_t numLock = 0x53;
constexpr uint8_t lang1 = 0x90;
constexpr uint8_t lang2 = 0x91;
constexpr uint8_t leftCtrl = 0xE0;
constexpr uint8_t leftShift = 0xE1;
constexpr uint8_t leftGui = 0xE3;
constexpr uint8_t rightShift = 0xE5;
constexpr uint8_t rightAlt = 0xE6;
constexpr uint8_t rightGui = 0xE7;

// A key as lparam carries it: scan code in bits 16-23, extended bit 24.
struct ScanKey {
  uint8_t scan;
  bool extended;
  friend bool operator==(ScanKey, ScanKey) = default;
};

bool isPress(uint32_t message) {
  return message == win32::keyDownMessage || message == win32::sysKeyDownMessage;
}

bool isRelease(uint32_t message) {
  return message == win32::keyUpMessage || message == win32::sysKeyUpMessage;
}

ScanKey scanKeyOf(intptr_t lparam) {
  return {static_cast<uint8_t>((lparam >> 16) & 0xFF), ((lparam >> 24) & 1) != 0};
}

constexpr size_t indexOf(ScanKey key) { return key.scan | (key.extended ? 0x100 : 0); }

constexpr ScanKey numLockOrPauseKey{0x45, false};
constexpr ScanKey rightAltKey{0x38, true};
constexpr ScanKey rightCtrlKey{0x1D, true};

struct ScanUsage {
  ScanKey key;
  uint8_t usage;
};

// Set 1 make codes as Windows reports them, the E0 prefix as the extended
// bit. A key that Windows reports two ways has two rows.
constexpr ScanUsage scanUsages[] = {
    {{0x1E, false}, 0x04},         // A
    {{0x30, false}, 0x05},         // B
    {{0x2E, false}, 0x06},         // C
    {{0x20, false}, 0x07},         // D
    {{0x12, false}, 0x08},         // E
    {{0x21, false}, 0x09},         // F
    {{0x22, false}, 0x0A},         // G
    {{0x23, false}, 0x0B},         // H
    {{0x17, false}, 0x0C},         // I
    {{0x24, false}, 0x0D},         // J
    {{0x25, false}, 0x0E},         // K
    {{0x26, false}, 0x0F},         // L
    {{0x32, false}, 0x10},         // M
    {{0x31, false}, 0x11},         // N
    {{0x18, false}, 0x12},         // O
    {{0x19, false}, 0x13},         // P
    {{0x10, false}, 0x14},         // Q
    {{0x13, false}, 0x15},         // R
    {{0x1F, false}, 0x16},         // S
    {{0x14, false}, 0x17},         // T
    {{0x16, false}, 0x18},         // U
    {{0x2F, false}, 0x19},         // V
    {{0x11, false}, 0x1A},         // W
    {{0x2D, false}, 0x1B},         // X
    {{0x15, false}, 0x1C},         // Y
    {{0x2C, false}, 0x1D},         // Z
    {{0x02, false}, 0x1E},         // 1
    {{0x03, false}, 0x1F},         // 2
    {{0x04, false}, 0x20},         // 3
    {{0x05, false}, 0x21},         // 4
    {{0x06, false}, 0x22},         // 5
    {{0x07, false}, 0x23},         // 6
    {{0x08, false}, 0x24},         // 7
    {{0x09, false}, 0x25},         // 8
    {{0x0A, false}, 0x26},         // 9
    {{0x0B, false}, 0x27},         // 0
    {{0x1C, false}, 0x28},         // Enter
    {{0x01, false}, 0x29},         // Escape
    {{0x0E, false}, 0x2A},         // Backspace
    {{0x0F, false}, 0x2B},         // Tab
    {{0x39, false}, 0x2C},         // Space
    {{0x0C, false}, 0x2D},         // -
    {{0x0D, false}, 0x2E},         // =
    {{0x1A, false}, 0x2F},         // [
    {{0x1B, false}, 0x30},         // ]
    {{0x2B, false}, 0x31},         // Backslash, and # of ISO boards
    {{0x27, false}, 0x33},         // ;
    {{0x28, false}, 0x34},         // '
    {{0x29, false}, 0x35},         // `
    {{0x33, false}, 0x36},         // ,
    {{0x34, false}, 0x37},         // .
    {{0x35, false}, 0x38},         // /
    {{0x3A, false}, 0x39},         // CapsLock
    {{0x3B, false}, 0x3A},         // F1
    {{0x3C, false}, 0x3B},         // F2
    {{0x3D, false}, 0x3C},         // F3
    {{0x3E, false}, 0x3D},         // F4
    {{0x3F, false}, 0x3E},         // F5
    {{0x40, false}, 0x3F},         // F6
    {{0x41, false}, 0x40},         // F7
    {{0x42, false}, 0x41},         // F8
    {{0x43, false}, 0x42},         // F9
    {{0x44, false}, 0x43},         // F10
    {{0x57, false}, 0x44},         // F11
    {{0x58, false}, 0x45},         // F12
    {{0x37, true}, printScreen},   // PrintScreen
    {{0x54, false}, printScreen},  // PrintScreen with Alt held
    {{0x46, false}, 0x47},         // ScrollLock
    {numLockOrPauseKey, 0x48},     // Pause
    {{0x46, true}, 0x48},          // Pause with Ctrl held
    {{0x52, true}, 0x49},          // Insert
    {{0x47, true}, 0x4A},          // Home
    {{0x49, true}, 0x4B},          // PageUp
    {{0x53, true}, 0x4C},          // Delete
    {{0x4F, true}, 0x4D},          // End
    {{0x51, true}, 0x4E},          // PageDown
    {{0x4D, true}, 0x4F},          // Right
    {{0x4B, true}, 0x50},          // Left
    {{0x50, true}, 0x51},          // Down
    {{0x48, true}, 0x52},          // Up
    {{0x45, true}, numLock},       // NumLock
    {{0x35, true}, 0x54},          // Keypad /
    {{0x37, false}, 0x55},         // Keypad *
    {{0x4A, false}, 0x56},         // Keypad -
    {{0x4E, false}, 0x57},         // Keypad +
    {{0x1C, true}, 0x58},          // Keypad Enter
    {{0x4F, false}, 0x59},         // Keypad 1
    {{0x50, false}, 0x5A},         // Keypad 2
    {{0x51, false}, 0x5B},         // Keypad 3
    {{0x4B, false}, 0x5C},         // Keypad 4
    {{0x4C, false}, 0x5D},         // Keypad 5
    {{0x4D, false}, 0x5E},         // Keypad 6
    {{0x47, false}, 0x5F},         // Keypad 7
    {{0x48, false}, 0x60},         // Keypad 8
    {{0x49, false}, 0x61},         // Keypad 9
    {{0x52, false}, 0x62},         // Keypad 0
    {{0x53, false}, 0x63},         // Keypad .
    {{0x56, false}, 0x64},         // ISO key
    {{0x5D, true}, 0x65},          // Menu
    {{0x59, false}, 0x67},         // Keypad =
    {{0x64, false}, 0x68},         // F13
    {{0x65, false}, 0x69},         // F14
    {{0x66, false}, 0x6A},         // F15
    {{0x67, false}, 0x6B},         // F16
    {{0x68, false}, 0x6C},         // F17
    {{0x69, false}, 0x6D},         // F18
    {{0x6A, false}, 0x6E},         // F19
    {{0x6B, false}, 0x6F},         // F20
    {{0x6C, false}, 0x70},         // F21
    {{0x6D, false}, 0x71},         // F22
    {{0x6E, false}, 0x72},         // F23
    {{0x76, false}, 0x73},         // F24
    {{0x73, false}, 0x87},         // Ro
    {{0x70, false}, 0x88},         // Katakana/Hiragana
    {{0x7D, false}, 0x89},         // Yen
    {{0x79, false}, 0x8A},         // Henkan
    {{0x7B, false}, 0x8B},         // Muhenkan
    {{0x72, false}, lang1},        // Han/Yeong, F2 without the top bit
    {{0xF2, false}, lang1},        // Han/Yeong, make code F2
    {{0x71, false}, lang2},        // Hanja, F1 without the top bit
    {{0xF1, false}, lang2},        // Hanja, make code F1
    {{0x1D, false}, leftCtrl},     // Left Ctrl
    {{0x2A, false}, leftShift},    // Left Shift
    {{0x38, false}, 0xE2},         // Left Alt
    {{0x5B, true}, leftGui},       // Left GUI
    {rightCtrlKey, 0xE4},          // Right Ctrl
    {{0x36, false}, rightShift},   // Right Shift
    {rightAltKey, rightAlt},       // Right Alt
    {{0x5C, true}, rightGui},      // Right GUI
};

constexpr std::array<uint8_t, 512> usageByScanKey = [] {
  std::array<uint8_t, 512> usages{};
  for (const ScanUsage& row : scanUsages) {
    if (usages[indexOf(row.key)] != 0) throw "two rows for one scan code";
    usages[indexOf(row.key)] = row.usage;
  }
  return usages;
}();

// Korean layouts turn the Right Alt and Right Ctrl keys into Han/Yeong and
// Hanja: Windows keeps their scan codes and sends VK_HANGUL and VK_HANJA.
std::optional<uint8_t> koreanLayoutKey(uintptr_t virtualKey, ScanKey key) {
  if (key == rightAltKey && virtualKey == win32::hangulKey) return lang1;
  if (key == rightCtrlKey && virtualKey == win32::hanjaKey) return lang2;
  return std::nullopt;
}

// Windows reports Pause (E1 1D 45) as plain 0x45 and NumLock as extended 0x45,
// but NumLock sent without KEYEVENTF_EXTENDEDKEY is plain 0x45 with VK_NUMLOCK.
bool isNumLockWithoutExtendedBit(uintptr_t virtualKey, ScanKey key) {
  return key == numLockOrPauseKey && virtualKey == win32::numLockKey;
}

std::optional<uint8_t> usageOf(uintptr_t virtualKey, ScanKey key) {
  if (const auto korean = koreanLayoutKey(virtualKey, key)) return korean;
  if (isNumLockWithoutExtendedBit(virtualKey, key)) return numLock;
  const uint8_t usage = usageByScanKey[indexOf(key)];
  if (usage == 0) return std::nullopt;
  return usage;
}

// Windows takes the PrintScreen press for its screenshot hotkey and usually
// sends only the release; a release of a key not held is then a whole press.
bool isPrintScreenReleaseOnly(uint8_t usage, bool held) { return usage == printScreen && !held; }

// A key whose release Windows can lose, with the virtual key to ask about.
struct LosableKey {
  uint8_t usage;
  uint32_t virtualKey;
};

constexpr LosableKey leftShiftKey{leftShift, win32::leftShiftKey};
constexpr LosableKey rightShiftKey{rightShift, win32::rightShiftKey};
constexpr LosableKey guiKeys[] = {{leftGui, win32::leftWinKey}, {rightGui, win32::rightWinKey}};

TimedKeyEvent event(EngineKeyKind kind, uint8_t usage, uint32_t time) {
  return {kind, keyboardPage | usage, time};
}

}  // namespace

// Windows sends AltGr as a made-up Left Ctrl press right before the Right Alt
// press, and a made-up Left Ctrl release right before the Right Alt release,
// each with the Right Alt message's time. A made-up release that went to
// another window must not take a real Left Ctrl release for its own later.
bool Win32KeyTranslator::isAltGrPhantomCtrl(const KeyMessage& message, uint8_t usage, bool down) {
  if (usage != leftCtrl || (!down && !phantomCtrlDown_)) return false;
  const std::optional<KeyMessage> next = system_.nextKeyMessage();
  const bool nextIsAltGr = next && (down ? isPress(next->message) : isRelease(next->message)) &&
                           scanKeyOf(next->lparam) == rightAltKey && next->time == message.time;
  if (nextIsAltGr) phantomCtrlDown_ = down;
  return nextIsAltGr;
}

// With both Shifts held Windows sends one key-up when both are let go: the
// other Shift's release is made up once the system says it is up.
void Win32KeyTranslator::releaseShiftLostWithTheOther(uint8_t usage, uint32_t time,
                                                      std::vector<TimedKeyEvent>& events) {
  if (usage != leftShift && usage != rightShift) return;
  const LosableKey other = usage == leftShift ? rightShiftKey : leftShiftKey;
  if (!held_[other.usage] || system_.isKeyDown(other.virtualKey)) return;
  held_[other.usage] = false;
  events.push_back(event(ENGINE_KEY_UP, other.usage, time));
}

// The Start menu opening takes the Win key's key-up from the window: a Win key
// still held here that the system says is up gets its release made up.
std::vector<TimedKeyEvent> Win32KeyTranslator::releaseLostKeys(uint32_t time) {
  std::vector<TimedKeyEvent> events;
  for (const LosableKey& gui : guiKeys) {
    if (!held_[gui.usage] || system_.isKeyDown(gui.virtualKey)) continue;
    held_[gui.usage] = false;
    events.push_back(event(ENGINE_KEY_UP, gui.usage, time));
  }
  return events;
}

std::vector<TimedKeyEvent> Win32KeyTranslator::translate(const KeyMessage& message) {
  const bool down = isPress(message.message);
  if (!down && !isRelease(message.message)) return {};
  const std::optional<uint8_t> usage = usageOf(message.wparam, scanKeyOf(message.lparam));
  if (!usage) return {};

  std::vector<TimedKeyEvent> events = releaseLostKeys(message.time);
  if (isAltGrPhantomCtrl(message, *usage, down)) return events;
  if (down) {
    const bool repeat = ((message.lparam >> 30) & 1) != 0;
    if (!repeat) held_[*usage] = true;
    events.push_back(event(repeat ? ENGINE_KEY_REPEAT : ENGINE_KEY_DOWN, *usage, message.time));
    return events;
  }
  if (isPrintScreenReleaseOnly(*usage, held_[*usage])) {
    events.push_back(event(ENGINE_KEY_DOWN, *usage, message.time));
    events.push_back(event(ENGINE_KEY_UP, *usage, message.time));
  } else if (held_[*usage]) {
    held_[*usage] = false;
    events.push_back(event(ENGINE_KEY_UP, *usage, message.time));
  }  // Any other release was made up already or ends a press the view never saw.
  releaseShiftLostWithTheOther(*usage, message.time, events);
  return events;
}

}  // namespace engine
