#include "key_events_linux.h"

namespace engine {

namespace {

constexpr uint32_t keyboardUsagePage = 0x00070000;

// When the window loses the focus with keys held, SDL first sends key-ups for
// them, which look like real ones but are processed after SDL has already
// dropped the keyboard focus. The module learns of the loss from the focus
// event that follows, so these releases must not reach it as key-ups.
bool isReleaseBeforeFocusLoss(bool viewHasKeyboardFocus) { return !viewHasKeyboardFocus; }

}  // namespace

std::optional<KeyEvent> keyEventFromSdl(const SDL_KeyboardEvent& event, bool viewHasKeyboardFocus) {
  if (isReleaseBeforeFocusLoss(viewHasKeyboardFocus)) return std::nullopt;
  // SDL's scancodes are the USB HID usage IDs of the keyboard page.
  const uint32_t usage = keyboardUsagePage | static_cast<uint32_t>(event.keysym.scancode);
  if (event.type == SDL_KEYUP) return KeyEvent{ENGINE_KEY_UP, usage};
  return KeyEvent{event.repeat ? ENGINE_KEY_REPEAT : ENGINE_KEY_DOWN, usage};
}

}  // namespace engine
