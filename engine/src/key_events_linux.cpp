#include "key_events_linux.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xlibint.h>

#include <array>
#include <utility>

#include "event_time.h"

namespace engine {

namespace {

constexpr uint32_t keyboardUsagePage = 0x00070000;
// X keycodes of the evdev keymap are the kernel's input codes plus this.
constexpr unsigned int evdevKeycodeOffset = 8;

struct EvdevUsage {
  unsigned int code;
  uint16_t usage;
};

// The kernel's input codes of keyboard keys and their USB HID usage IDs.
constexpr EvdevUsage evdevUsages[] = {
    {1, 0x29},   {2, 0x1E},   {3, 0x1F},   {4, 0x20},   {5, 0x21},   {6, 0x22},   {7, 0x23},
    {8, 0x24},   {9, 0x25},   {10, 0x26},  {11, 0x27},  {12, 0x2D},  {13, 0x2E},  {14, 0x2A},
    {15, 0x2B},  {16, 0x14},  {17, 0x1A},  {18, 0x08},  {19, 0x15},  {20, 0x17},  {21, 0x1C},
    {22, 0x18},  {23, 0x0C},  {24, 0x12},  {25, 0x13},  {26, 0x2F},  {27, 0x30},  {28, 0x28},
    {29, 0xE0},  {30, 0x04},  {31, 0x16},  {32, 0x07},  {33, 0x09},  {34, 0x0A},  {35, 0x0B},
    {36, 0x0D},  {37, 0x0E},  {38, 0x0F},  {39, 0x33},  {40, 0x34},  {41, 0x35},  {42, 0xE1},
    {43, 0x31},  {44, 0x1D},  {45, 0x1B},  {46, 0x06},  {47, 0x19},  {48, 0x05},  {49, 0x11},
    {50, 0x10},  {51, 0x36},  {52, 0x37},  {53, 0x38},  {54, 0xE5},  {55, 0x55},  {56, 0xE2},
    {57, 0x2C},  {58, 0x39},  {59, 0x3A},  {60, 0x3B},  {61, 0x3C},  {62, 0x3D},  {63, 0x3E},
    {64, 0x3F},  {65, 0x40},  {66, 0x41},  {67, 0x42},  {68, 0x43},  {69, 0x53},  {70, 0x47},
    {71, 0x5F},  {72, 0x60},  {73, 0x61},  {74, 0x56},  {75, 0x5C},  {76, 0x5D},  {77, 0x5E},
    {78, 0x57},  {79, 0x59},  {80, 0x5A},  {81, 0x5B},  {82, 0x62},  {83, 0x63},  {85, 0x94},
    {86, 0x64},  {87, 0x44},  {88, 0x45},  {89, 0x87},  {90, 0x92},  {91, 0x93},  {92, 0x8A},
    {93, 0x88},  {94, 0x8B},  {95, 0x8C},  {96, 0x58},  {97, 0xE4},  {98, 0x54},  {99, 0x46},
    {100, 0xE6}, {102, 0x4A}, {103, 0x52}, {104, 0x4B}, {105, 0x50}, {106, 0x4F}, {107, 0x4D},
    {108, 0x51}, {109, 0x4E}, {110, 0x49}, {111, 0x4C}, {113, 0x7F}, {114, 0x81}, {115, 0x80},
    {116, 0x66}, {117, 0x67}, {118, 0xD7}, {119, 0x48}, {121, 0x85}, {122, 0x90}, {123, 0x91},
    {124, 0x89}, {125, 0xE3}, {126, 0xE7}, {127, 0x65}, {128, 0x78}, {129, 0x79}, {130, 0x76},
    {131, 0x7A}, {132, 0x77}, {133, 0x7C}, {134, 0x74}, {135, 0x7D}, {136, 0x7E}, {137, 0x7B},
    {138, 0x75}, {179, 0xB6}, {180, 0xB7}, {183, 0x68}, {184, 0x69}, {185, 0x6A}, {186, 0x6B},
    {187, 0x6C}, {188, 0x6D}, {189, 0x6E}, {190, 0x6F}, {191, 0x70}, {192, 0x71}, {193, 0x72},
    {194, 0x73},
};

// Indexed by X keycode; 0 where a keycode has no usage.
std::array<uint16_t, 256> buildKeycodeUsages() {
  std::array<uint16_t, 256> usages{};
  for (const EvdevUsage& key : evdevUsages) usages[key.code + evdevKeycodeOffset] = key.usage;
  return usages;
}

using WireToEvent = Bool (*)(Display*, XEvent*, xEvent*);
// Xlib's own conversions of the two key events; Xlib passes a conversion no
// data of its own.
WireToEvent xlibPress = nullptr;
WireToEvent xlibRelease = nullptr;

Bool takeKeyPress(Display* display, XEvent* event, xEvent* wire) {
  if (!xlibPress(display, event, wire)) return False;
  event->type = ServerKeyEvents::pressType;
  return True;
}

Bool takeKeyRelease(Display* display, XEvent* event, xEvent* wire) {
  if (!xlibRelease(display, event, wire)) return False;
  event->type = ServerKeyEvents::releaseType;
  return True;
}

// When the window loses the focus with keys held, SDL first sends key-ups for
// them, which look like real ones but are processed after SDL has already
// dropped the keyboard focus. The module learns of the loss from the focus
// event that follows, so these releases must not reach it as key-ups.
bool isReleaseBeforeFocusLoss(bool viewHasKeyboardFocus) { return !viewHasKeyboardFocus; }

}  // namespace

std::optional<uint32_t> usageOfXKeycode(unsigned int keycode) {
  static const std::array<uint16_t, 256> usages = buildKeycodeUsages();
  if (keycode >= usages.size() || usages[keycode] == 0) return std::nullopt;
  return keyboardUsagePage | usages[keycode];
}

bool ServerKeyEvents::enable(_XDisplay* display) {
  Bool supported = False;
  if (!display || !XkbSetDetectableAutoRepeat(display, True, &supported) || !supported) {
    return false;
  }
  // A second view on the display finds the conversions taken already.
  const WireToEvent press = XESetWireToEvent(display, KeyPress, takeKeyPress);
  const WireToEvent release = XESetWireToEvent(display, KeyRelease, takeKeyRelease);
  if (press != takeKeyPress) xlibPress = press;
  if (release != takeKeyRelease) xlibRelease = release;
  return true;
}

std::optional<KeyEvent> ServerKeyEvents::translate(const _XEvent& event, unsigned long window) {
  if (event.type == KeymapNotify) {
    keysDownAtFocus(event);
    return std::nullopt;
  }
  if (event.type != pressType && event.type != releaseType) return std::nullopt;
  const XKeyEvent& key = event.xkey;
  if (key.window != window || !focused_) return std::nullopt;
  const auto usage = usageOfXKeycode(key.keycode);
  if (!usage) return std::nullopt;
  lastTime_ = unwrapMilliseconds(lastTime_, static_cast<uint32_t>(key.time));
  const double time = static_cast<double>(*lastTime_);
  if (event.type == releaseType) {
    down_.reset(key.keycode);
    return KeyEvent{ENGINE_KEY_UP, *usage, time};
  }
  // Repeats of a held key come as presses alone.
  const bool repeat = down_.test(key.keycode);
  down_.set(key.keycode);
  return KeyEvent{repeat ? ENGINE_KEY_REPEAT : ENGINE_KEY_DOWN, *usage, time};
}

void ServerKeyEvents::focusChanged(bool focused) {
  focused_ = focused;
  down_.reset();
}

// The server sends which keys are down right after the focus arrives: the
// repeats of a key held from before are no presses either.
void ServerKeyEvents::keysDownAtFocus(const _XEvent& keymap) {
  for (unsigned int keycode = 0; keycode < down_.size(); ++keycode) {
    const auto bits = static_cast<unsigned char>(keymap.xkeymap.key_vector[keycode / 8]);
    down_[keycode] = (bits >> (keycode % 8)) & 1;
  }
}

std::optional<KeyEvent> SdlKeyEvents::translate(const SDL_KeyboardEvent& event,
                                                bool viewHasKeyboardFocus) {
  if (isReleaseBeforeFocusLoss(viewHasKeyboardFocus)) return std::nullopt;
  lastTime_ = unwrapMilliseconds(lastTime_, event.timestamp);
  const double time = static_cast<double>(*lastTime_);
  // SDL's scancodes are the USB HID usage IDs of the keyboard page.
  const uint32_t usage = keyboardUsagePage | static_cast<uint32_t>(event.keysym.scancode);
  if (event.type == SDL_KEYUP) return KeyEvent{ENGINE_KEY_UP, usage, time};
  return KeyEvent{event.repeat ? ENGINE_KEY_REPEAT : ENGINE_KEY_DOWN, usage, time};
}

}  // namespace engine
