// Any sequence of Win32 key messages and focus changes through the Windows key
// translation. Afterwards every key that went down gets one key-up, with the
// system saying that all keys are up, and then no key may be left held: not
// in the translator's own view, and not in its events, where each key-up must
// end a press and each press must be ended.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "key_translation_windows.h"
#include "win32_key_codes.h"

namespace {

using engine::KeyMessage;
using engine::TimedKeyEvent;

// One record of the input: a key message, or a focus change (releaseLostKeys).
struct Step {
  bool focusChange;
  KeyMessage message;
  uint8_t systemDown;  // bits: Left Shift, Right Shift, Left Win, Right Win
};

constexpr size_t recordSize = 6;
// The key messages and, as the queue holds them too, the character messages.
constexpr uint32_t messages[] = {
    engine::win32::keyDownMessage,  engine::win32::keyUpMessage, engine::win32::sysKeyDownMessage,
    engine::win32::sysKeyUpMessage, 0x0102 /* WM_CHAR */,        0x0106 /* WM_SYSCHAR */};
constexpr uint32_t losableKeys[] = {engine::win32::leftShiftKey, engine::win32::rightShiftKey,
                                    engine::win32::leftWinKey, engine::win32::rightWinKey};

// Bytes: kind (0xF0 and up a focus change, else it picks the message),
// virtual key, scan code, flags (extended, previous state, transition,
// context), milliseconds since the last message, and which of the keys whose
// release Windows can lose the system says are down.
std::vector<Step> decode(const uint8_t* data, size_t size) {
  std::vector<Step> steps;
  uint32_t time = 0;
  for (size_t at = 0; at + recordSize <= size; at += recordSize) {
    const uint8_t* record = data + at;
    time += record[4];
    const uint8_t flags = record[3];
    const uint32_t lparam = 1u | uint32_t{record[2]} << 16 | uint32_t{flags & 1u} << 24 |
                            uint32_t{(flags >> 3) & 1u} << 29 | uint32_t{(flags >> 1) & 1u} << 30 |
                            uint32_t{(flags >> 2) & 1u} << 31;
    steps.push_back(
        {record[0] >= 0xF0,
         {messages[record[0] % std::size(messages)], record[1], static_cast<int32_t>(lparam), time},
         record[5]});
  }
  return steps;
}

bool isDown(const KeyMessage& message) {
  return message.message == engine::win32::keyDownMessage ||
         message.message == engine::win32::sysKeyDownMessage;
}

// The key-up that ends the press that message began.
KeyMessage releaseOf(const KeyMessage& message, uint32_t time) {
  const uint32_t up = message.message == engine::win32::keyDownMessage
                          ? engine::win32::keyUpMessage
                          : engine::win32::sysKeyUpMessage;
  const uint32_t lparam = (static_cast<uint32_t>(message.lparam) & 0x01FF0000u) | 0xC0000001u;
  return {up, message.wparam, static_cast<int32_t>(lparam), time};
}

[[noreturn]] void fail(const char* what, uint32_t usage) {
  std::fprintf(stderr, "key translation: %s (usage 0x%X)\n", what, usage);
  std::abort();
}

// Each key-up ends a press; a press of a key already down adds nothing.
void checkPairs(const std::vector<TimedKeyEvent>& events) {
  std::vector<bool> down(256);
  for (const TimedKeyEvent& event : events) {
    if ((event.usage & 0xFFFF0000u) != 0x70000u || (event.usage & 0xFF00u) != 0) {
      fail("an event off the keyboard page", event.usage);
    }
    const uint32_t id = event.usage & 0xFF;
    if (event.kind == ENGINE_KEY_DOWN) down[id] = true;
    if (event.kind == ENGINE_KEY_UP) {
      if (!down[id]) fail("a key-up that ends no press", event.usage);
      down[id] = false;
    }
  }
  for (uint32_t id = 0; id < down.size(); ++id) {
    if (down[id]) fail("a press that no key-up ends", 0x70000u | id);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<Step> steps = decode(data, size);
  const uint32_t end = steps.empty() ? 0 : steps.back().message.time;
  // A key is its virtual key, scan code and extended bit: it goes up once,
  // a millisecond after the one before.
  std::set<std::pair<uintptr_t, uint32_t>> keys;
  for (size_t i = 0, played = steps.size(); i < played; ++i) {
    const KeyMessage& message = steps[i].message;
    const uint32_t scanKey = static_cast<uint32_t>(message.lparam) & 0x01FF0000u;
    if (!steps[i].focusChange && isDown(message) && keys.insert({message.wparam, scanKey}).second) {
      steps.push_back(
          {false, releaseOf(message, end + 10 + static_cast<uint32_t>(keys.size())), 0});
    }
  }

  // The queue ahead holds the steps still to come, as PeekMessageW sees it.
  size_t next = 0;
  engine::Win32KeyTranslator translator({
      .nextKeyMessage = [&]() -> std::optional<KeyMessage> {
        for (size_t at = next; at < steps.size(); ++at) {
          if (!steps[at].focusChange) return steps[at].message;
        }
        return std::nullopt;
      },
      .isKeyDown =
          [&](uint32_t virtualKey) {
            const uint8_t systemDown = next == 0 ? 0 : steps[next - 1].systemDown;
            for (int bit = 0; bit < 4; ++bit) {
              if (virtualKey == losableKeys[bit]) return ((systemDown >> bit) & 1) != 0;
            }
            return false;
          },
  });

  std::vector<TimedKeyEvent> events;
  while (next < steps.size()) {
    const Step& step = steps[next++];
    const std::vector<TimedKeyEvent> some = step.focusChange
                                                ? translator.releaseLostKeys(step.message.time)
                                                : translator.translate(step.message);
    events.insert(events.end(), some.begin(), some.end());
  }
  const std::vector<TimedKeyEvent> last = translator.releaseLostKeys(end + 1000);
  events.insert(events.end(), last.begin(), last.end());

  for (uint32_t id = 0; id < translator.heldUsages().size(); ++id) {
    if (translator.heldUsages()[id]) fail("a key still held after all key-ups", 0x70000u | id);
  }
  checkPairs(events);
  return 0;
}
