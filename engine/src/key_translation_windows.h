#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/module_abi.h"

namespace engine {

// A WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN or WM_SYSKEYUP with its message time.
struct KeyMessage {
  uint32_t message;
  uintptr_t wparam;
  intptr_t lparam;
  uint32_t time;
};

struct TimedKeyEvent {
  EngineKeyKind kind;
  uint32_t usage;  // USB HID usage, keyboard page
  uint32_t time;   // the message time, also on made-up events
  friend bool operator==(const TimedKeyEvent&, const TimedKeyEvent&) = default;
};

// What the translator asks the system: the next key message still queued
// (PeekMessageW with PM_NOREMOVE) and whether a virtual key is down right now
// (GetAsyncKeyState).
struct KeyboardQueries {
  std::function<std::optional<KeyMessage>()> nextKeyMessage;
  std::function<bool(uint32_t virtualKey)> isKeyDown;
};

// Turns the view's key messages into the module's key events by physical key.
// translate() gives nothing for a key it does not know (leave it unhandled);
// call releaseLostKeys() on focus loss and activation.
class Win32KeyTranslator {
 public:
  explicit Win32KeyTranslator(KeyboardQueries system) : system_(std::move(system)) {}

  std::vector<TimedKeyEvent> translate(const KeyMessage& message);
  std::vector<TimedKeyEvent> releaseLostKeys(uint32_t time);

  // The usage IDs it takes as down now.
  const std::bitset<256>& heldUsages() const { return held_; }

 private:
  bool isAltGrPhantomCtrl(const KeyMessage& message, uint8_t usage, bool down);
  void releaseShiftLostWithTheOther(uint8_t usage, uint32_t time,
                                    std::vector<TimedKeyEvent>& events);

  KeyboardQueries system_;
  std::bitset<256> held_;  // by usage ID
  bool phantomCtrlDown_ = false;
};

}  // namespace engine
