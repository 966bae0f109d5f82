#pragma once

#include <X11/Xlib.h>

#include <map>
#include <string>
#include <vector>

#include "e2e/tools/paint_timer/damage_watch.h"

namespace paint_timer {

// Sends raw keys through XTest. Ends with every lock key (Caps, Num, Scroll)
// pressed an even number of times, so that the keyboard's locks stay as
// they were.
class KeySender {
 public:
  explicit KeySender(Display* display) : display_(display) {}
  ~KeySender();
  KeySender(const KeySender&) = delete;
  KeySender& operator=(const KeySender&) = delete;

  void send(unsigned keycode, bool press);

 private:
  Display* display_;
  std::map<unsigned, long> presses_;
};

struct KeyTimes {
  // Key events after which the window did not change, as KEYCODE:down|up.
  std::vector<std::string> silent;
  std::vector<double> latenciesMs;
  std::vector<long> areas;
  // Which event each latency is of: its number in the run and KEYCODE:down|up.
  std::vector<std::string> events;
};

// Presses and releases `presses` keys, cycling through the keycodes, each
// key event sent once the window has been quiet for a while; times each
// event until the window's next damage and measures all that damage.
KeyTimes timeKeys(Display* display, Window window, DamageWatch& watch, KeySender& sender,
                  const std::vector<unsigned>& keycodes, int presses);
void printKeyTimes(const KeyTimes& times);

// Presses and releases keys, cycling through the keycodes, `events` key
// events in all, at the steady rate a keyboard tester is made to keep up with.
void sendBurst(Display* display, KeySender& sender, const std::vector<unsigned>& keycodes,
               long events);

}  // namespace paint_timer
