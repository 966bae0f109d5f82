/*
 * Plays lists of window messages through Win32KeyTranslator and compares the key events that come
 * out. A Sequence holds the messages, the virtual keys the system would report as down, and the
 * expected events. The quirks table covers exchanges in which messages and keys don't match one to
 * one, while pressRepeatRelease turns each row of the keys table into a plain press, repeat and
 * release. The single test plays them all, each with a translator of its own, and play lets that
 * translator look at the message waiting behind the current one.
 */
#include "key_translation_windows.h"

#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <ime.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace engine {

// Called by gtest when a comparison fails. It stands in the event type's own namespace because
// gtest finds it through the argument's type; inside the unnamed namespace below it would not be
// found.
void PrintTo(const TimedKeyEvent& event, std::ostream* out) {
  // Indexed by the kind, so the order must follow the values of EngineKeyKind.
  static const char* const kinds[] = {"down", "up", "repeat"};
  *out << kinds[event.kind] << " 0x" << std::hex << event.usage << std::dec << " @" << event.time;
}

namespace {

constexpr EngineKeyKind down = ENGINE_KEY_DOWN;
constexpr EngineKeyKind up = ENGINE_KEY_UP;
constexpr EngineKeyKind repeat = ENGINE_KEY_REPEAT;

// What the view's window procedure saw; WM_KILLFOCUS stands for the focus hook.
struct Message {
  uint32_t message;
  // For Shift, Ctrl and Alt this is the general key, without a side: both Shifts send VK_SHIFT,
  // and left and right are told apart by lparam.
  uint32_t virtualKey;
  // Holds the scan code in bits 16 to 23 and the extended flag in bit 24; the top two bits say
  // that the key was down before and that it is being released. So 0xC1370001 is the release of
  // extended scan code 0x37, PrintScreen.
  uint32_t lparam;
  // In milliseconds. Equal times matter: a Left Ctrl and a Right Alt with the same stamp are one
  // press of AltGr, while 40 ms apart they are two keys.
  uint32_t time;
};

struct Sequence {
  std::string name;
  // Holds for the whole sequence and doesn't follow the messages. An empty list means that the
  // system reports every key as up, which is how a lost key-up shows itself.
  std::vector<uint32_t> systemDown;  // virtual keys the system says are down
  std::vector<Message> messages;
  // Expected in this exact order, with made-up events bearing the time of the message that
  // revealed them.
  std::vector<TimedKeyEvent> events;
};

// One key of a board: its message fields and the usage the HID tables give it.
struct Key {
  const char* name;
  // Not unique by itself: 0x1C is both Enter and keypad Enter, and only the extended flag
  // separates them.
  uint8_t scan;
  bool extended;
  uint32_t virtualKey;
  uint32_t usage;
};

// No single field settles the usage. The virtual key changes with NumLock, so scan code 0x47
// without the extended flag stays keypad 7 even when it comes as VK_HOME. The scan code isn't
// enough either: 0x45 without the flag is Pause or NumLock depending on the virtual key, and
// extended 0x38 is Right Alt unless it comes as VK_HANGUL. The rows after the plain board hold
// such variants, so a change to the lookup should be checked against them too.
const Key keys[] = {
    {"A", 0x1E, false, 'A', 0x70004},
    {"B", 0x30, false, 'B', 0x70005},
    {"C", 0x2E, false, 'C', 0x70006},
    {"D", 0x20, false, 'D', 0x70007},
    {"E", 0x12, false, 'E', 0x70008},
    {"F", 0x21, false, 'F', 0x70009},
    {"G", 0x22, false, 'G', 0x7000A},
    {"H", 0x23, false, 'H', 0x7000B},
    {"I", 0x17, false, 'I', 0x7000C},
    {"J", 0x24, false, 'J', 0x7000D},
    {"K", 0x25, false, 'K', 0x7000E},
    {"L", 0x26, false, 'L', 0x7000F},
    {"M", 0x32, false, 'M', 0x70010},
    {"N", 0x31, false, 'N', 0x70011},
    {"O", 0x18, false, 'O', 0x70012},
    {"P", 0x19, false, 'P', 0x70013},
    {"Q", 0x10, false, 'Q', 0x70014},
    {"R", 0x13, false, 'R', 0x70015},
    {"S", 0x1F, false, 'S', 0x70016},
    {"T", 0x14, false, 'T', 0x70017},
    {"U", 0x16, false, 'U', 0x70018},
    {"V", 0x2F, false, 'V', 0x70019},
    {"W", 0x11, false, 'W', 0x7001A},
    {"X", 0x2D, false, 'X', 0x7001B},
    {"Y", 0x15, false, 'Y', 0x7001C},
    {"Z", 0x2C, false, 'Z', 0x7001D},
    {"1", 0x02, false, '1', 0x7001E},
    {"2", 0x03, false, '2', 0x7001F},
    {"3", 0x04, false, '3', 0x70020},
    {"4", 0x05, false, '4', 0x70021},
    {"5", 0x06, false, '5', 0x70022},
    {"6", 0x07, false, '6', 0x70023},
    {"7", 0x08, false, '7', 0x70024},
    {"8", 0x09, false, '8', 0x70025},
    {"9", 0x0A, false, '9', 0x70026},
    {"0", 0x0B, false, '0', 0x70027},
    {"Enter", 0x1C, false, VK_RETURN, 0x70028},
    {"Escape", 0x01, false, VK_ESCAPE, 0x70029},
    {"Backspace", 0x0E, false, VK_BACK, 0x7002A},
    {"Tab", 0x0F, false, VK_TAB, 0x7002B},
    {"Space", 0x39, false, VK_SPACE, 0x7002C},
    {"Minus", 0x0C, false, VK_OEM_MINUS, 0x7002D},
    {"Equals", 0x0D, false, VK_OEM_PLUS, 0x7002E},
    {"Left bracket", 0x1A, false, VK_OEM_4, 0x7002F},
    {"Right bracket", 0x1B, false, VK_OEM_6, 0x70030},
    {"Backslash", 0x2B, false, VK_OEM_5, 0x70031},
    {"Semicolon", 0x27, false, VK_OEM_1, 0x70033},
    {"Quote", 0x28, false, VK_OEM_7, 0x70034},
    {"Grave", 0x29, false, VK_OEM_3, 0x70035},
    {"Comma", 0x33, false, VK_OEM_COMMA, 0x70036},
    {"Period", 0x34, false, VK_OEM_PERIOD, 0x70037},
    {"Slash", 0x35, false, VK_OEM_2, 0x70038},
    {"CapsLock", 0x3A, false, VK_CAPITAL, 0x70039},
    {"F1", 0x3B, false, VK_F1, 0x7003A},
    {"F2", 0x3C, false, VK_F2, 0x7003B},
    {"F3", 0x3D, false, VK_F3, 0x7003C},
    {"F4", 0x3E, false, VK_F4, 0x7003D},
    {"F5", 0x3F, false, VK_F5, 0x7003E},
    {"F6", 0x40, false, VK_F6, 0x7003F},
    {"F7", 0x41, false, VK_F7, 0x70040},
    {"F8", 0x42, false, VK_F8, 0x70041},
    {"F9", 0x43, false, VK_F9, 0x70042},
    {"F10", 0x44, false, VK_F10, 0x70043},
    {"F11", 0x57, false, VK_F11, 0x70044},
    {"F12", 0x58, false, VK_F12, 0x70045},
    {"PrintScreen", 0x37, true, VK_SNAPSHOT, 0x70046},
    {"ScrollLock", 0x46, false, VK_SCROLL, 0x70047},
    {"Pause", 0x45, false, VK_PAUSE, 0x70048},
    {"Insert", 0x52, true, VK_INSERT, 0x70049},
    {"Home", 0x47, true, VK_HOME, 0x7004A},
    {"PageUp", 0x49, true, VK_PRIOR, 0x7004B},
    {"Delete", 0x53, true, VK_DELETE, 0x7004C},
    {"End", 0x4F, true, VK_END, 0x7004D},
    {"PageDown", 0x51, true, VK_NEXT, 0x7004E},
    {"Right", 0x4D, true, VK_RIGHT, 0x7004F},
    {"Left", 0x4B, true, VK_LEFT, 0x70050},
    {"Down", 0x50, true, VK_DOWN, 0x70051},
    {"Up", 0x48, true, VK_UP, 0x70052},
    {"NumLock", 0x45, true, VK_NUMLOCK, 0x70053},
    {"Keypad slash", 0x35, true, VK_DIVIDE, 0x70054},
    {"Keypad star", 0x37, false, VK_MULTIPLY, 0x70055},
    {"Keypad minus", 0x4A, false, VK_SUBTRACT, 0x70056},
    {"Keypad plus", 0x4E, false, VK_ADD, 0x70057},
    {"Keypad Enter", 0x1C, true, VK_RETURN, 0x70058},
    {"Keypad 1", 0x4F, false, VK_NUMPAD1, 0x70059},
    {"Keypad 2", 0x50, false, VK_NUMPAD2, 0x7005A},
    {"Keypad 3", 0x51, false, VK_NUMPAD3, 0x7005B},
    {"Keypad 4", 0x4B, false, VK_NUMPAD4, 0x7005C},
    {"Keypad 5", 0x4C, false, VK_NUMPAD5, 0x7005D},
    {"Keypad 6", 0x4D, false, VK_NUMPAD6, 0x7005E},
    {"Keypad 7", 0x47, false, VK_NUMPAD7, 0x7005F},
    {"Keypad 8", 0x48, false, VK_NUMPAD8, 0x70060},
    {"Keypad 9", 0x49, false, VK_NUMPAD9, 0x70061},
    {"Keypad 0", 0x52, false, VK_NUMPAD0, 0x70062},
    {"Keypad period", 0x53, false, VK_DECIMAL, 0x70063},
    {"Menu", 0x5D, true, VK_APPS, 0x70065},
    {"Left Ctrl", 0x1D, false, VK_CONTROL, 0x700E0},
    {"Left Shift", 0x2A, false, VK_SHIFT, 0x700E1},
    {"Left Alt", 0x38, false, VK_MENU, 0x700E2},
    {"Left GUI", 0x5B, true, VK_LWIN, 0x700E3},
    {"Right Ctrl", 0x1D, true, VK_CONTROL, 0x700E4},
    {"Right Shift", 0x36, false, VK_SHIFT, 0x700E5},
    {"Right Alt", 0x38, true, VK_MENU, 0x700E6},
    {"Right GUI", 0x5C, true, VK_RWIN, 0x700E7},
    // The same keys reported another way.
    {"Keypad 7 with NumLock off", 0x47, false, VK_HOME, 0x7005F},
    {"Keypad period with NumLock off", 0x53, false, VK_DELETE, 0x70063},
    {"PrintScreen with Alt", 0x54, false, VK_SNAPSHOT, 0x70046},
    {"Pause with Ctrl", 0x46, true, VK_CANCEL, 0x70048},
    {"NumLock with Ctrl", 0x45, true, VK_PAUSE, 0x70053},
    {"NumLock sent without the extended bit", 0x45, false, VK_NUMLOCK, 0x70053},
    // Beyond the board.
    {"ISO key", 0x56, false, VK_OEM_102, 0x70064},
    {"Keypad equals", 0x59, false, VK_OEM_NEC_EQUAL, 0x70067},
    {"F13", 0x64, false, VK_F13, 0x70068},
    {"F14", 0x65, false, VK_F14, 0x70069},
    {"F15", 0x66, false, VK_F15, 0x7006A},
    {"F16", 0x67, false, VK_F16, 0x7006B},
    {"F17", 0x68, false, VK_F17, 0x7006C},
    {"F18", 0x69, false, VK_F18, 0x7006D},
    {"F19", 0x6A, false, VK_F19, 0x7006E},
    {"F20", 0x6B, false, VK_F20, 0x7006F},
    {"F21", 0x6C, false, VK_F21, 0x70070},
    {"F22", 0x6D, false, VK_F22, 0x70071},
    {"F23", 0x6E, false, VK_F23, 0x70072},
    {"F24", 0x76, false, VK_F24, 0x70073},
    {"Ro", 0x73, false, VK_OEM_102, 0x70087},
    {"Katakana/Hiragana", 0x70, false, VK_DBE_HIRAGANA, 0x70088},
    {"Yen", 0x7D, false, VK_OEM_5, 0x70089},
    {"Henkan", 0x79, false, VK_CONVERT, 0x7008A},
    {"Muhenkan", 0x7B, false, VK_NONCONVERT, 0x7008B},
    {"Han/Yeong", 0x72, false, VK_HANGUL, 0x70090},
    {"Han/Yeong with the break bit", 0xF2, false, VK_HANGUL, 0x70090},
    {"Han/Yeong of a Korean layout", 0x38, true, VK_HANGUL, 0x70090},
    {"Hanja", 0x71, false, VK_HANJA, 0x70091},
    {"Hanja with the break bit", 0xF1, false, VK_HANJA, 0x70091},
    {"Hanja of a Korean layout", 0x1D, true, VK_HANJA, 0x70091},
};

// Press, one autorepeat and release of a key on its own, which the system says is down.
Sequence pressRepeatRelease(const Key& key, uint32_t time) {
  // The shifts bind tighter than the bars. A gives 0x001E0001 and Up, being extended, 0x01480001;
  // the 1 at the bottom is the repeat count. Scan codes with the break bit, such as 0xF2, still
  // fit below the extended flag.
  const uint32_t lparam = 1 | key.scan << 16 | (key.extended ? 1u : 0u) << 24;
  // Windows sends Alt and F10 as system key messages even when pressed alone, so the translator
  // has to accept both message families.
  const bool alt = key.virtualKey == VK_MENU || key.virtualKey == VK_F10;
  const uint32_t downMessage = alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
  const uint32_t upMessage = alt ? WM_SYSKEYUP : WM_KEYUP;
  // The repeat adds the bit for a key that was already down, and the release adds that and the top
  // bit: for A they are 0x401E0001 and 0xC01E0001. The key is listed as down because the
  // translator asks the system about some keys, and a Win key not listed there would count as
  // already let go.
  return {key.name,
          {key.virtualKey},
          {{downMessage, key.virtualKey, lparam, time},
           {downMessage, key.virtualKey, lparam | 0x40000000, time + 500},
           {upMessage, key.virtualKey, lparam | 0xC0000000, time + 540}},
          {{down, key.usage, time}, {repeat, key.usage, time + 500}, {up, key.usage, time + 540}}};
}

// Sequences as Windows delivers them, lparams as recorded.
const Sequence quirks[] = {
    {"Unknown scan codes and the fake shifts of the extended keys give nothing",
     {},
     {{WM_KEYDOWN, 0xFF, 0x00000001, 100},
      {WM_KEYDOWN, VK_SHIFT, 0x012A0001, 110},
      {WM_KEYUP, VK_SHIFT, 0xC1360001, 120},
      {WM_KEYDOWN, 0xFF, 0x007F0001, 130}},
     {}},
    {"PrintScreen that arrives as key-up only is a press and a release",
     {},
     {{WM_KEYUP, VK_SNAPSHOT, 0xC1370001, 200}},
     {{down, 0x70046, 200}, {up, 0x70046, 200}}},
    {"PrintScreen with Alt, key-up only",
     {},
     {{WM_SYSKEYDOWN, VK_MENU, 0x20380001, 300},
      {WM_SYSKEYUP, VK_SNAPSHOT, 0xE0540001, 320},
      {WM_SYSKEYUP, VK_MENU, 0xC0380001, 400}},
     {{down, 0x700E2, 300}, {down, 0x70046, 320}, {up, 0x70046, 320}, {up, 0x700E2, 400}}},
    {"Pause between NumLock presses",
     {},
     {{WM_KEYDOWN, VK_NUMLOCK, 0x01450001, 500},
      {WM_KEYUP, VK_NUMLOCK, 0xC1450001, 510},
      {WM_KEYDOWN, VK_PAUSE, 0x00450001, 520},
      {WM_KEYUP, VK_PAUSE, 0xC0450001, 530},
      {WM_KEYDOWN, VK_NUMLOCK, 0x01450001, 540},
      {WM_KEYUP, VK_NUMLOCK, 0xC1450001, 550}},
     {{down, 0x70053, 500},
      {up, 0x70053, 510},
      {down, 0x70048, 520},
      {up, 0x70048, 530},
      {down, 0x70053, 540},
      {up, 0x70053, 550}}},
    {"AltGr's phantom Left Ctrl is dropped, through a repeat and the release",
     {},
     {{WM_KEYDOWN, VK_CONTROL, 0x001D0001, 600},
      {WM_KEYDOWN, VK_MENU, 0x01380001, 600},
      {WM_KEYDOWN, VK_CONTROL, 0x401D0001, 1100},
      {WM_KEYDOWN, VK_MENU, 0x41380001, 1100},
      {WM_KEYUP, VK_CONTROL, 0xC01D0001, 1200},
      {WM_KEYUP, VK_MENU, 0xC1380001, 1200}},
     {{down, 0x700E6, 600}, {repeat, 0x700E6, 1100}, {up, 0x700E6, 1200}}},
    {"AltGr as a system key: the phantom Left Ctrl is still dropped",
     {},
     {{WM_KEYDOWN, VK_CONTROL, 0x001D0001, 1300},
      {WM_SYSKEYDOWN, VK_MENU, 0x21380001, 1300},
      {WM_KEYUP, VK_CONTROL, 0xC01D0001, 1400},
      {WM_SYSKEYUP, VK_MENU, 0xC1380001, 1400}},
     {{down, 0x700E6, 1300}, {up, 0x700E6, 1400}}},
    {"A real Left Ctrl held through AltGr stays held until its own release",
     {},
     {{WM_KEYDOWN, VK_CONTROL, 0x001D0001, 1450},
      {WM_KEYDOWN, VK_CONTROL, 0x401D0001, 1460},
      {WM_KEYDOWN, VK_MENU, 0x01380001, 1460},
      {WM_KEYUP, VK_CONTROL, 0xC01D0001, 1470},
      {WM_KEYUP, VK_MENU, 0xC1380001, 1470},
      {WM_KEYUP, VK_CONTROL, 0xC01D0001, 1490}},
     {{down, 0x700E0, 1450}, {down, 0x700E6, 1460}, {up, 0x700E6, 1470}, {up, 0x700E0, 1490}}},
    {"A real Left Ctrl press alone is kept",
     {},
     {{WM_KEYDOWN, VK_CONTROL, 0x001D0001, 1500}, {WM_KEYUP, VK_CONTROL, 0xC01D0001, 1580}},
     {{down, 0x700E0, 1500}, {up, 0x700E0, 1580}}},
    {"Left Ctrl then Right Alt at another time is kept",
     {},
     {{WM_KEYDOWN, VK_CONTROL, 0x001D0001, 1600},
      {WM_KEYDOWN, VK_MENU, 0x01380001, 1640},
      {WM_KEYUP, VK_MENU, 0xC1380001, 1700},
      {WM_KEYUP, VK_CONTROL, 0xC01D0001, 1720}},
     {{down, 0x700E0, 1600}, {down, 0x700E6, 1640}, {up, 0x700E6, 1700}, {up, 0x700E0, 1720}}},
    {"Left Ctrl with Right Ctrl at the same time is kept",
     {},
     {{WM_KEYDOWN, VK_CONTROL, 0x001D0001, 1800},
      {WM_KEYDOWN, VK_CONTROL, 0x011D0001, 1800},
      {WM_KEYUP, VK_CONTROL, 0xC11D0001, 1850},
      {WM_KEYUP, VK_CONTROL, 0xC01D0001, 1850}},
     {{down, 0x700E0, 1800}, {down, 0x700E4, 1800}, {up, 0x700E4, 1850}, {up, 0x700E0, 1850}}},
    {"An AltGr made-up Left Ctrl release that went elsewhere takes no later real one",
     {},
     {{WM_KEYDOWN, VK_CONTROL, 0x001D0001, 1860},
      {WM_KEYDOWN, VK_MENU, 0x01380001, 1860},
      {WM_KILLFOCUS, 0, 0, 1870},
      {WM_KEYDOWN, VK_CONTROL, 0x001D0001, 1880},
      {WM_KEYUP, VK_CONTROL, 0xC01D0001, 1890}},
     {{down, 0x700E6, 1860}, {down, 0x700E0, 1880}, {up, 0x700E0, 1890}}},
    {"Both Shifts let go with one Right Shift key-up",
     {},
     {{WM_KEYDOWN, VK_SHIFT, 0x002A0001, 1900},
      {WM_KEYDOWN, VK_SHIFT, 0x00360001, 1920},
      {WM_KEYUP, VK_SHIFT, 0xC0360001, 2000},
      {WM_KEYUP, VK_SHIFT, 0xC02A0001, 2010}},
     {{down, 0x700E1, 1900}, {down, 0x700E5, 1920}, {up, 0x700E5, 2000}, {up, 0x700E1, 2000}}},
    {"Both Shifts let go with one Left Shift key-up",
     {},
     {{WM_KEYDOWN, VK_SHIFT, 0x00360001, 2100},
      {WM_KEYDOWN, VK_SHIFT, 0x002A0001, 2120},
      {WM_KEYUP, VK_SHIFT, 0xC02A0001, 2200}},
     {{down, 0x700E5, 2100}, {down, 0x700E1, 2120}, {up, 0x700E1, 2200}, {up, 0x700E5, 2200}}},
    {"One Shift let go while the other stays down",
     {VK_SHIFT, VK_LSHIFT},
     {{WM_KEYDOWN, VK_SHIFT, 0x002A0001, 2300},
      {WM_KEYDOWN, VK_SHIFT, 0x00360001, 2320},
      {WM_KEYUP, VK_SHIFT, 0xC0360001, 2400}},
     {{down, 0x700E1, 2300}, {down, 0x700E5, 2320}, {up, 0x700E5, 2400}}},
    {"A Win key-up lost to the Start menu is made up at the next key",
     {},
     {{WM_KEYDOWN, VK_LWIN, 0x015B0001, 2500}, {WM_KEYDOWN, 'A', 0x001E0001, 2900}},
     {{down, 0x700E3, 2500}, {up, 0x700E3, 2900}, {down, 0x70004, 2900}}},
    {"A Win key-up lost to the Start menu is made up on focus loss",
     {},
     {{WM_KEYDOWN, VK_RWIN, 0x015C0001, 3000}, {WM_KILLFOCUS, 0, 0, 3100}},
     {{down, 0x700E7, 3000}, {up, 0x700E7, 3100}}},
    {"A Win key that arrives whole is released once",
     {},
     {{WM_KEYDOWN, VK_LWIN, 0x015B0001, 3200},
      {WM_KEYUP, VK_LWIN, 0xC15B0001, 3300},
      {WM_KILLFOCUS, 0, 0, 3400}},
     {{down, 0x700E3, 3200}, {up, 0x700E3, 3300}}},
    {"A Win key held with another key stays held",
     {VK_LWIN},
     {{WM_KEYDOWN, VK_LWIN, 0x015B0001, 3500},
      {WM_KEYDOWN, 'E', 0x00120001, 3600},
      {WM_KEYUP, 'E', 0xC0120001, 3650},
      {WM_KILLFOCUS, 0, 0, 3700}},
     {{down, 0x700E3, 3500}, {down, 0x70008, 3600}, {up, 0x70008, 3650}}},
};

// Stands in for the window's message loop. The translator needs the look ahead for AltGr: at the
// Left Ctrl stamped 600 it sees a Right Alt stamped 600 waiting, and drops the Ctrl as made up by
// the system. With a real Left Ctrl held since 1450, the extra Ctrl messages at 1460 and 1470 are
// dropped the same way, and only the key-up at 1490 releases it.
std::vector<TimedKeyEvent> play(const Sequence& sequence) {
  // Shared with the look ahead below, which reads it by reference.
  size_t next = 0;
  // A new translator for each sequence, so no held key leaks from one into the next.
  Win32KeyTranslator translator({
      .nextKeyMessage = [&]() -> std::optional<KeyMessage> {
        // Nothing is waiting behind the last message, so a Left Ctrl there has no partner to be
        // judged by.
        if (next >= sequence.messages.size()) return std::nullopt;
        const Message& queued = sequence.messages[next];
        // Looking doesn't move next, so the waiting message still gets its own turn.
        return KeyMessage{queued.message, queued.virtualKey, queued.lparam, queued.time};
      },
      .isKeyDown =
          [&](uint32_t virtualKey) {
            // Decides whether a key the translator believes to be held really is. When one Shift
            // is released and the system reports none down, the other is released too: the key-up
            // at 2000 gives two events, and the late one at 2010 gives none. With VK_LSHIFT
            // listed, the left one stays held.
            return std::ranges::find(sequence.systemDown, virtualKey) != sequence.systemDown.end();
          },
  });
  std::vector<TimedKeyEvent> events;
  while (next < sequence.messages.size()) {
    // Moved on before the message is translated, so that the look ahead finds the one after it and
    // not this one again.
    const Message& message = sequence.messages[next++];
    // A focus loss has no key of its own, but it is the last chance to release a Win key whose
    // key-up went to the Start menu: pressed at 3000, it is released at 3100. A Win key the system
    // still reports as down is left alone.
    const std::vector<TimedKeyEvent> some =
        message.message == WM_KILLFOCUS ? translator.releaseLostKeys(message.time)
                                        : translator.translate({message.message, message.virtualKey,
                                                                message.lparam, message.time});
    // One message can give no event, one or several. A lone PrintScreen key-up gives a press and a
    // release, both at 200, and the A after a lost Win key-up gives that release first and then
    // its own press.
    events.insert(events.end(), some.begin(), some.end());
  }
  return events;
}

TEST(KeyTranslationWindowsTest, RecordedSequencesGiveTheirKeyEvents) {
  // Copied into a vector so that the sequences built from the keys table can join the recorded
  // ones.
  std::vector<Sequence> sequences(std::begin(quirks), std::end(quirks));
  uint32_t time = 10000;
  // The time is raised before it is used, so the first key starts at 11000. Steps of 1000 leave
  // room for the 540 ms that one sequence lasts.
  for (const Key& key : keys) sequences.push_back(pressRepeatRelease(key, time += 1000));
  for (const Sequence& sequence : sequences) {
    // Compares whole lists, so an extra event fails just as a missing one does, and the name tells
    // which sequence it was.
    EXPECT_EQ(play(sequence), sequence.events) << sequence.name;
  }
}

}  // namespace
}  // namespace engine
