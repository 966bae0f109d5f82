#include "key_events_linux.h"

#include <SDL2/SDL_syswm.h>

#include <utility>

#include "event_time.h"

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

void KeyEventTimes::enableSystemEvents() { SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE); }

void KeyEventTimes::systemEvent(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11) return;
  const XEvent& event = message.msg.x11.event;
  if (event.type != KeyPress && event.type != KeyRelease) return;
  const ServerKeyTime key{event.type == KeyPress, static_cast<uint32_t>(event.xkey.time),
                          event.xkey.keycode};
  if (!key.press) {
    unanswered_ = key;
  } else if (unanswered_ && unanswered_->keycode == key.keycode) {
    if (unanswered_->time != key.time) droppedRelease_ = unanswered_->time;
    unanswered_.reset();
  }
  // SDL drops the release of an autorepeat pair, so only the last one counts.
  pending_ = key;
}

std::optional<double> KeyEventTimes::releaseTakenForRepeat(const SDL_KeyboardEvent& event) {
  const auto dropped = std::exchange(droppedRelease_, std::nullopt);
  if (!dropped || event.type != SDL_KEYDOWN || !event.repeat) return std::nullopt;
  lastServerTime_ = unwrapMilliseconds(lastServerTime_, *dropped);
  return static_cast<double>(*lastServerTime_);
}

double KeyEventTimes::timeOf(const SDL_KeyboardEvent& event) {
  if (event.type == SDL_KEYUP) unanswered_.reset();
  lastSdlTime_ = unwrapMilliseconds(lastSdlTime_, event.timestamp);
  // The server's key event comes just before SDL's own for it, if any.
  const auto server = std::exchange(pending_, std::nullopt);
  if (server && server->press == (event.type == SDL_KEYDOWN)) {
    lastServerTime_ = unwrapMilliseconds(lastServerTime_, server->time);
    serverMinusSdl_ = *lastServerTime_ - *lastSdlTime_;
    return static_cast<double>(*lastServerTime_);
  }
  return static_cast<double>(*lastSdlTime_ + serverMinusSdl_);
}

}  // namespace engine
