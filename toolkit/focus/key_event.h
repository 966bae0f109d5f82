#pragma once

#include <cstdint>

namespace ui {

enum class KeyKind { down, up, repeat };

// A physical key: usage is its USB HID usage, the usage page in bits 16 and up;
// timeMs is when the system stamped the event, in milliseconds on one
// monotonic clock with an arbitrary origin.
struct KeyEvent {
  KeyKind kind = KeyKind::down;
  uint32_t usage = 0;
  double timeMs = 0;
};

// A key handler's answer: handled stops the event, ignored lets it travel
// on to the enclosing focus layers.
enum class KeyResult { handled, ignored };

}  // namespace ui
