/*
 * Checks how keyboard input on Linux becomes key events, along two paths. ServerKeyEvents reads
 * the X server's own events and has to work out repeats and focus from their order, so its tests
 * play whole sequences through one object. SdlKeyEvents serves where there is no X11, and takes
 * SDL's event together with a flag for keyboard focus. Both give a kind, a usage and a time in
 * milliseconds that keeps growing when the 32-bit stamp wraps.
 */
#include "key_events_linux.h"

#include <gtest/gtest.h>

// After gtest: Xlib's macros (None, Bool) break its headers.
#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr unsigned long ourWindow = 0x400001;

// An X keycode here is the kernel's key code plus 8: the A key is 30 in evdev and 38 in X.
// Keycodes 0 and 8 therefore stand for no key, and 500 lies beyond the 255 that X allows, so a
// lookup has to cope with numbers outside its table.
TEST(KeyEventsTest, XKeycodesOfTheEvdevKeymapBecomeKeyboardPageUsages) {
  struct Case {
    unsigned int keycode;
    std::optional<uint32_t> usage;
  };
  // Keycodes as an X server on Linux sends them; usages from the USB HID
  // usage tables.
  const Case cases[] = {
      {9, 0x00070029},     {10, 0x0007001E},  {19, 0x00070027},  {38, 0x00070004},
      {52, 0x0007001D},    {23, 0x0007002B},  {36, 0x00070028},  {65, 0x0007002C},
      {67, 0x0007003A},    {96, 0x00070045},  {50, 0x000700E1},  {62, 0x000700E5},
      {37, 0x000700E0},    {105, 0x000700E4}, {64, 0x000700E2},  {108, 0x000700E6},
      {133, 0x000700E3},   {134, 0x000700E7}, {135, 0x00070065}, {107, 0x00070046},
      {78, 0x00070047},    {127, 0x00070048}, {118, 0x00070049}, {119, 0x0007004C},
      {111, 0x00070052},   {116, 0x00070051}, {77, 0x00070053},  {106, 0x00070054},
      {104, 0x00070058},   {87, 0x00070059},  {90, 0x00070062},  {91, 0x00070063},
      {94, 0x00070064},    {191, 0x00070068}, {125, 0x00070067}, {97, 0x00070087},
      {132, 0x00070089},   {100, 0x0007008A}, {102, 0x0007008B}, {101, 0x00070088},
      {126, 0x000700D7},   {0, std::nullopt}, {8, std::nullopt}, {255, std::nullopt},
      {500, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(usageOfXKeycode(c.keycode), c.usage) << c.keycode;
}

// One of the X server's events as SDL passes it on, or a focus change.
struct ServerStep {
  // keymap: the keys down as the focus arrives, here only `keycode`.
  enum Kind { press, release, otherWindow, motion, keymap, focusIn, focusOut } kind;
  // The A key unless a step says otherwise, so that focus steps can leave it out.
  unsigned int keycode = 38;
  uint32_t time = 0;
};

struct Seen {
  EngineKeyKind kind;
  uint32_t usage;
  double time;
  // Lets EXPECT_EQ compare whole vectors of events.
  bool operator==(const Seen&) const = default;
};

// Used by gtest when a comparison fails. Usages are printed in hex as in the tables, and std::dec
// puts the stream back afterwards.
std::ostream& operator<<(std::ostream& out, const Seen& seen) {
  return out << "{" << seen.kind << ", 0x" << std::hex << seen.usage << std::dec << ", "
             << seen.time << "}";
}

// Feeds every step to one ServerKeyEvents, so held keys, focus and the last time carry over from
// step to step. Steps that give no key leave no trace in the result.
std::vector<Seen> serverKeysOf(const std::vector<ServerStep>& steps) {
  ServerKeyEvents keys;
  std::vector<Seen> seen;
  for (const ServerStep& step : steps) {
    if (step.kind == ServerStep::focusIn || step.kind == ServerStep::focusOut) {
      // Focus doesn't arrive as an XEvent here but through a call of its own.
      keys.focusChanged(step.kind == ServerStep::focusIn);
      continue;
    }
    XEvent event{};
    if (step.kind == ServerStep::keymap) {
      event.type = KeymapNotify;
      // The key vector holds one bit per keycode: 38 is byte 4, bit 6. Keycode 255 sets the top
      // bit of the last byte, which makes a signed char negative, so reading it must not spread
      // the sign into other keys.
      event.xkeymap.key_vector[step.keycode / 8] = static_cast<char>(1 << (step.keycode % 8));
      // The result is ignored, as a keymap only tells which keys are already held.
      keys.translate(event, ourWindow);
      continue;
    }
    // An otherWindow step falls through to a press, and differs from ours only in its window.
    event.type = step.kind == ServerStep::release  ? ServerKeyEvents::releaseType
                 : step.kind == ServerStep::motion ? MotionNotify
                                                   : ServerKeyEvents::pressType;
    // The key fields are filled in for a motion event too, so it has to be turned away by its
    // type.
    event.xkey.window = step.kind == ServerStep::otherWindow ? ourWindow + 1 : ourWindow;
    event.xkey.keycode = step.keycode;
    event.xkey.time = step.time;
    if (const auto key = keys.translate(event, ourWindow)) {
      seen.push_back({key->kind, key->usage, key->timeMs});
    }
  }
  return seen;
}

// A press of a key that is already held is a repeat, however much time has passed, and a release
// in between makes it a new press, even within the same millisecond. Losing the focus forgets the
// held keys without making up releases, and a keymap after the focus arrives marks keys as held:
// with 38 in it, the press at 40 is a repeat.
TEST(KeyEventsTest, TheServersKeyEventsReachTheModuleWithTheServersTime) {
  using S = ServerStep;
  // Keycodes 38 and 39 in the steps below.
  constexpr uint32_t a = 0x00070004, s = 0x00070016;
  constexpr EngineKeyKind down = ENGINE_KEY_DOWN, up = ENGINE_KEY_UP, repeat = ENGINE_KEY_REPEAT;
  struct Case {
    const char* name;
    std::vector<ServerStep> steps;
    std::vector<Seen> seen;
  };
  const Case cases[] = {
      {"a press and its release",
       {{S::focusIn}, {S::press, 38, 5000}, {S::release, 38, 5090}},
       {{down, a, 5000}, {up, a, 5090}}},
      {"a held key repeats with presses alone, which are no presses",
       {{S::focusIn},
        {S::press, 38, 5000},
        {S::press, 38, 5500},
        {S::press, 38, 5533},
        {S::release, 38, 5540}},
       {{down, a, 5000}, {repeat, a, 5500}, {repeat, a, 5533}, {up, a, 5540}}},
      {"a bounce a millisecond after the release is a release and a press",
       {{S::focusIn}, {S::press, 38, 5000}, {S::release, 38, 5010}, {S::press, 38, 5011}},
       {{down, a, 5000}, {up, a, 5010}, {down, a, 5011}}},
      {"even within the same millisecond",
       {{S::focusIn}, {S::press, 38, 5000}, {S::release, 38, 5000}, {S::press, 38, 5000}},
       {{down, a, 5000}, {up, a, 5000}, {down, a, 5000}}},
      {"keys interleaved",
       {{S::focusIn},
        {S::press, 38, 7},
        {S::press, 39, 8},
        {S::release, 38, 9},
        {S::press, 38, 9},
        {S::release, 39, 9}},
       {{down, a, 7}, {down, s, 8}, {up, a, 9}, {down, a, 9}, {up, s, 9}}},
      {"across the server time's wrap",
       {{S::focusIn}, {S::press, 38, 0xFFFFFFF0u}, {S::release, 38, 0x10}},
       {{down, a, 0xFFFFFFF0u}, {up, a, 0x100000010}}},
      {"nothing before the focus arrives or after it leaves",
       {{S::press, 38, 10},
        {S::focusIn},
        {S::release, 38, 20},
        {S::press, 39, 30},
        {S::focusOut},
        {S::release, 39, 40}},
       {{up, a, 20}, {down, s, 30}}},
      {"a key released during a focus loss is pressed anew after the regain",
       {{S::focusIn}, {S::press, 38, 10}, {S::focusOut}, {S::focusIn}, {S::press, 38, 50}},
       {{down, a, 10}, {down, a, 50}}},
      {"a key held from before the focus arrived repeats, which are no presses",
       {{S::focusIn},
        {S::keymap, 38},
        {S::press, 38, 40},
        {S::press, 39, 45},
        {S::release, 38, 50}},
       {{repeat, a, 40}, {down, s, 45}, {up, a, 50}}},
      {"with the top keycode held",
       {{S::focusIn}, {S::keymap, 255}, {S::press, 38, 40}},
       {{down, a, 40}}},
      {"other windows' events, other events and keys with no usage",
       {{S::focusIn},
        {S::otherWindow, 38, 10},
        {S::motion, 38, 20},
        {S::press, 8, 30},
        {S::press, 255, 40}},
       {}},
  };
  for (const Case& c : cases) EXPECT_EQ(serverKeysOf(c.steps), c.seen) << c.name;
}

// Sets the state to match the type, as SDL does for real events.
SDL_KeyboardEvent sdlKey(Uint32 type, SDL_Scancode scancode, Uint8 repeat, Uint32 stamp = 0) {
  SDL_KeyboardEvent event{};
  event.type = type;
  event.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.repeat = repeat;
  event.keysym.scancode = scancode;
  event.timestamp = stamp;
  return event;
}

TEST(KeyEventsTest, WithoutX11ScancodesBecomeKeyboardPageUsagesWithTheirKind) {
  struct Case {
    Uint32 type;
    SDL_Scancode scancode;
    Uint8 repeat;
    EngineKeyKind kind;
    uint32_t usage;
  };
  const Case cases[] = {
      {SDL_KEYDOWN, SDL_SCANCODE_A, 0, ENGINE_KEY_DOWN, 0x00070004},
      {SDL_KEYDOWN, SDL_SCANCODE_A, 1, ENGINE_KEY_REPEAT, 0x00070004},
      {SDL_KEYUP, SDL_SCANCODE_A, 0, ENGINE_KEY_UP, 0x00070004},
      {SDL_KEYDOWN, SDL_SCANCODE_RCTRL, 0, ENGINE_KEY_DOWN, 0x000700E4},
      {SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER, 0, ENGINE_KEY_DOWN, 0x00070058},
      {SDL_KEYDOWN, SDL_SCANCODE_NONUSBACKSLASH, 0, ENGINE_KEY_DOWN, 0x00070064},
      {SDL_KEYUP, SDL_SCANCODE_F13, 0, ENGINE_KEY_UP, 0x00070068},
  };
  for (const Case& c : cases) {
    // A new object for each case, so no earlier press is known and a repeat can come only from
    // SDL's own flag.
    SdlKeyEvents keys;
    const auto key = keys.translate(sdlKey(c.type, c.scancode, c.repeat), true);
    // Stops the test here, because the lines below read the value.
    ASSERT_TRUE(key.has_value()) << c.scancode;
    EXPECT_EQ(key->kind, c.kind) << c.scancode;
    EXPECT_EQ(key->usage, c.usage) << c.scancode;
  }
}

TEST(KeyEventsTest, WithoutX11SdlsStampsAcrossTheirWrap) {
  SdlKeyEvents keys;
  EXPECT_EQ(keys.translate(sdlKey(SDL_KEYDOWN, SDL_SCANCODE_A, 0, 40), true)->timeMs, 40);
  EXPECT_EQ(keys.translate(sdlKey(SDL_KEYUP, SDL_SCANCODE_A, 0, 45), true)->timeMs, 45);
  // Starts afresh, because an object's first stamp is taken as it is. The next one, 0x10, is then
  // 32 ms later, past the wrap, and not a jump back.
  SdlKeyEvents wrapping;
  EXPECT_EQ(wrapping.translate(sdlKey(SDL_KEYDOWN, SDL_SCANCODE_A, 0, 0xFFFFFFF0u), true)->timeMs,
            0xFFFFFFF0u);
  EXPECT_EQ(wrapping.translate(sdlKey(SDL_KEYUP, SDL_SCANCODE_A, 0, 0x10), true)->timeMs,
            0x100000010);
}

TEST(KeyEventsTest, WithoutX11KeysWithoutKeyboardFocusDoNotReachTheView) {
  // SDL's key-ups of held keys just before a focus loss look real.
  SdlKeyEvents keys;
  // Without the focus both kinds are dropped, whatever the event itself says.
  EXPECT_FALSE(keys.translate(sdlKey(SDL_KEYUP, SDL_SCANCODE_A, 0), false).has_value());
  EXPECT_FALSE(keys.translate(sdlKey(SDL_KEYDOWN, SDL_SCANCODE_A, 0), false).has_value());
}

}  // namespace
}  // namespace engine
