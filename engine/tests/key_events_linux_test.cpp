#include "key_events_linux.h"

#include <gtest/gtest.h>

// After gtest: Xlib's macros (None, Bool) break its headers.
#include <SDL2/SDL_syswm.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

SDL_KeyboardEvent keyboardEvent(Uint32 type, SDL_Scancode scancode, Uint8 repeat) {
  SDL_KeyboardEvent event{};
  event.type = type;
  event.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.repeat = repeat;
  event.keysym.scancode = scancode;
  return event;
}

TEST(KeyEventsTest, ScancodesBecomeKeyboardPageUsagesWithTheirKind) {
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
    const auto key = keyEventFromSdl(keyboardEvent(c.type, c.scancode, c.repeat), true);
    ASSERT_TRUE(key.has_value()) << c.scancode;
    EXPECT_EQ(key->kind, c.kind) << c.scancode;
    EXPECT_EQ(key->usage, c.usage) << c.scancode;
  }
}

TEST(KeyEventsTest, ReleasesWithoutKeyboardFocusDoNotReachTheView) {
  EXPECT_FALSE(keyEventFromSdl(keyboardEvent(SDL_KEYUP, SDL_SCANCODE_A, 0), false).has_value());
  EXPECT_FALSE(keyEventFromSdl(keyboardEvent(SDL_KEYDOWN, SDL_SCANCODE_A, 0), false).has_value());
}

// One step of what SDL's queue delivers: the X server's key event as a
// window-system event (server time), or SDL's key event (SDL's stamp) with
// the time it must get.
struct TimeStep {
  enum Kind { xPress, xRelease, otherSystem, sdlDown, sdlUp } kind;
  uint32_t stamp;
  double expected = 0;
};

std::vector<double> timesOf(const std::vector<TimeStep>& steps) {
  KeyEventTimes times;
  std::vector<double> seen;
  for (const TimeStep& step : steps) {
    if (step.kind == TimeStep::sdlDown || step.kind == TimeStep::sdlUp) {
      SDL_KeyboardEvent event = keyboardEvent(
          step.kind == TimeStep::sdlDown ? SDL_KEYDOWN : SDL_KEYUP, SDL_SCANCODE_A, 0);
      event.timestamp = step.stamp;
      seen.push_back(times.timeOf(event));
      continue;
    }
    SDL_SysWMmsg message{};
    message.subsystem = step.kind == TimeStep::otherSystem ? SDL_SYSWM_WAYLAND : SDL_SYSWM_X11;
    message.msg.x11.event.xkey.type = step.kind == TimeStep::xRelease ? KeyRelease : KeyPress;
    message.msg.x11.event.xkey.time = step.stamp;
    times.systemEvent(message);
  }
  return seen;
}

TEST(KeyEventTimesTest, KeysCarryTheServersTimeAndSdlsOnlyWhereThereIsNone) {
  using S = TimeStep;
  struct Case {
    const char* name;
    std::vector<TimeStep> steps;
  };
  const Case cases[] = {
      {"the server's time, not SDL's late stamp",
       {{S::xPress, 5000}, {S::sdlDown, 40, 5000}, {S::xRelease, 5004}, {S::sdlUp, 190, 5004}}},
      {"a key SDL made up: its stamp on the server's clock",
       {{S::xPress, 5000}, {S::sdlDown, 40, 5000}, {S::sdlUp, 52, 5012}}},
      {"an autorepeat pair's release never reaches SDL's queue",
       {{S::xPress, 5000},
        {S::sdlDown, 40, 5000},
        {S::xRelease, 5030},
        {S::xPress, 5030},
        {S::sdlDown, 75, 5030}}},
      {"a server event of the other direction is not taken",
       {{S::xPress, 5000},
        {S::sdlDown, 40, 5000},
        {S::xPress, 5010},
        {S::sdlUp, 60, 5020},
        {S::sdlDown, 70, 5030}}},
      {"across the server time's wrap",
       {{S::xPress, 0xFFFFFFF0u},
        {S::sdlDown, 40, 0xFFFFFFF0u},
        {S::xRelease, 0x10},
        {S::sdlUp, 41, 0x100000010}}},
      {"without X11, SDL's stamps", {{S::sdlDown, 40, 40}, {S::sdlUp, 45, 45}}},
      {"other window systems' events are not keys", {{S::otherSystem, 9000}, {S::sdlDown, 40, 40}}},
  };
  for (const Case& c : cases) {
    std::vector<double> expected;
    for (const TimeStep& step : c.steps) {
      if (step.kind == S::sdlDown || step.kind == S::sdlUp) expected.push_back(step.expected);
    }
    EXPECT_EQ(timesOf(c.steps), expected) << c.name;
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A server key event as SDL passes it on: keycode 38 unless told.
SDL_SysWMmsg serverKey(int type, uint32_t time, unsigned keycode = 38) {
  SDL_SysWMmsg message{};
  message.subsystem = SDL_SYSWM_X11;
  message.msg.x11.event.xkey.type = type;
  message.msg.x11.event.xkey.time = time;
  message.msg.x11.event.xkey.keycode = keycode;
  return message;
}

TEST(KeyEventTimesTest, AReleaseSdlTookForAnAutorepeatIsGivenBackWhenItWasNone) {
  struct Case {
    const char* name;
    uint32_t releasedAt;
    uint32_t pressedAgainAt;
    unsigned keycodeBetween;  // 0: no other key between
    std::optional<double> released;
  };
  const Case cases[] = {
      {"pressed again 1 ms after the release", 5010, 5011, 0, 5010},
      {"an autorepeat pair shares its time", 5010, 5010, 0, std::nullopt},
      {"another key's release between", 5010, 5011, 40, std::nullopt},
  };
  for (const Case& c : cases) {
    KeyEventTimes times;
    times.systemEvent(serverKey(KeyPress, 5000));
    times.timeOf(keyboardEvent(SDL_KEYDOWN, SDL_SCANCODE_A, 0));
    times.systemEvent(serverKey(KeyRelease, c.releasedAt));
    if (c.keycodeBetween) times.systemEvent(serverKey(KeyRelease, c.releasedAt, c.keycodeBetween));
    times.systemEvent(serverKey(KeyPress, c.pressedAgainAt));
    const SDL_KeyboardEvent repeat = keyboardEvent(SDL_KEYDOWN, SDL_SCANCODE_A, 1);
    EXPECT_EQ(times.releaseTakenForRepeat(repeat), c.released) << c.name;
    EXPECT_EQ(times.timeOf(repeat), c.pressedAgainAt) << c.name;
  }
}

}  // namespace
}  // namespace engine
