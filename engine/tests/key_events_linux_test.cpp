#include "key_events_linux.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
