/*
 * Sends keys through KeySender in two ways: timeKeys sends one event at a time and waits for the
 * window's damage, while sendBurst sends at a fixed rate and ignores the answer. In KeyTimes the
 * latencies, areas and events share one index, and events without damage go to a list of their
 * own. printKeyTimes relies on that index to name the slowest events.
 */
#include "e2e/tools/paint_timer/key_timing.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <thread>
#include <utility>

namespace paint_timer {

namespace {

using std::chrono::milliseconds;

// Long enough for a frame presented in several parts to be seen as one.
constexpr milliseconds quiet{10};
// Limits each wait; a key event with no damage within this time counts as silent.
constexpr milliseconds patience{1000};
constexpr int burstEventsPerSecond = 10'000;

bool isLockKey(Display* display, unsigned keycode) {
  const KeySym symbol = XkbKeycodeToKeysym(display, static_cast<KeyCode>(keycode), 0, 0);
  return symbol == XK_Caps_Lock || symbol == XK_Num_Lock || symbol == XK_Scroll_Lock ||
         symbol == XK_Shift_Lock;
}

// The value below which the given share of the sorted samples lie (nearest rank).
template <class T>
T percentile(const std::vector<T>& sorted, double share) {
  // Of 5 samples the median has rank ceil(2.5) = 3, so index 2; of 4 it is the lower middle one.
  // The samples must not be empty.
  const size_t rank = static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size())));
  return sorted[std::max<size_t>(rank, 1) - 1];
}

}  // namespace

void KeySender::send(unsigned keycode, bool press) {
  XTestFakeKeyEvent(display_, keycode, press ? True : False, CurrentTime);
  if (press) ++presses_[keycode];
}

// A lock key pressed 3 times gets a fourth press here. That send only changes a count already in
// the map, so the loop's iterator stays valid.
KeySender::~KeySender() {
  for (const auto& [keycode, count] : presses_) {
    if (count % 2 == 0 || !isLockKey(display_, keycode)) continue;
    send(keycode, true);
    send(keycode, false);
  }
  XSync(display_, False);
}

KeyTimes timeKeys(Display* display, Window window, DamageWatch& watch, KeySender& sender,
                  const std::vector<unsigned>& keycodes, int presses) {
  // XTest keys go to whichever window has the focus.
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  XSync(display, False);
  KeyTimes times;
  for (int i = 0; i < presses; ++i) {
    // The keycodes must not be empty, or the remainder divides by zero.
    const unsigned keycode = keycodes[static_cast<size_t>(i) % keycodes.size()];
    for (const bool press : {true, false}) {
      // Empties the damage first, since the server reports only a change from none to some.
      watch.settle(quiet, Clock::now() + patience);
      // The serial the key's request will get; damage events with a lower one were caused before
      // the key and do not count as its answer.
      const unsigned long serial = NextRequest(display);
      const Clock::time_point sent = Clock::now();
      sender.send(keycode, press);
      XFlush(display);
      const auto damaged = watch.waitAfter(serial, sent + patience);
      const std::string event = std::to_string(keycode) + (press ? ":down" : ":up");
      if (!damaged) {
        times.silent.push_back(event);
        continue;
      }
      // Appended, not "#" + ...: g++ 12 warns falsely of overlapping copies there.
      std::string numbered = "#";
      // Press 3 gives #6 for down and #7 for up. Silent events use up their numbers too, so gaps
      // can appear.
      numbered += std::to_string(2 * i + (press ? 0 : 1));
      numbered += " ";
      numbered += event;
      times.events.push_back(std::move(numbered));
      times.latenciesMs.push_back(
          std::chrono::duration<double, std::milli>(*damaged - sent).count());
      times.areas.push_back(watch.settle(quiet, Clock::now() + patience).area);
    }
  }
  return times;
}

void printKeyTimes(const KeyTimes& times) {
  std::printf("key events: %zu, without damage: %zu\n",
              times.latenciesMs.size() + times.silent.size(), times.silent.size());
  if (!times.silent.empty()) {
    std::string events;
    for (const std::string& event : times.silent) events += " " + event;
    std::printf("events without damage:%s\n", events.c_str());
  }
  if (times.latenciesMs.empty()) return;
  // The first key of a fresh program may find its fonts and caches cold.
  std::printf("first key event: %.2f ms, %ld pixels\n", times.latenciesMs.front(),
              times.areas.front());
  // Sorts copies, as the original order still links each latency to its event.
  auto latencies = times.latenciesMs;
  auto areas = times.areas;
  std::sort(latencies.begin(), latencies.end());
  std::sort(areas.begin(), areas.end());
  std::printf("key to pixels: median %.2f ms, p99 %.2f ms, max %.2f ms\n",
              percentile(latencies, 0.5), percentile(latencies, 0.99), latencies.back());
  // Which events make the tail: first presses of a key, certain keys, a period.
  std::vector<size_t> slowest(times.latenciesMs.size());
  std::iota(slowest.begin(), slowest.end(), size_t{0});
  std::sort(slowest.begin(), slowest.end(),
            [&](size_t a, size_t b) { return times.latenciesMs[a] > times.latenciesMs[b]; });
  // Keeps 20 of 2000 events, and one when there are fewer than 100; the next sort puts them back
  // in the order they were sent.
  slowest.resize(std::max<size_t>(1, slowest.size() / 100));
  std::sort(slowest.begin(), slowest.end());
  std::printf("slowest key events (1%%):");
  for (size_t i : slowest) {
    std::printf(" %s %.2f ms;", times.events[i].c_str(), times.latenciesMs[i]);
  }
  std::printf("\n");
  const long total = std::accumulate(areas.begin(), areas.end(), 0L);
  std::printf("damaged pixels per key event: median %ld, min %ld, max %ld, mean %ld\n",
              percentile(areas, 0.5), areas.front(), areas.back(),
              total / static_cast<long>(areas.size()));
}

void sendBurst(Display* display, KeySender& sender, const std::vector<unsigned>& keycodes,
               long events) {
  constexpr long perStep = 100;
  // 100 events at 10,000 per second make a step of 10 ms.
  const auto step = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(static_cast<double>(perStep) / burstEventsPerSecond));
  Clock::time_point due = Clock::now();
  // Counts in pairs, so an odd number is rounded up: 5 events become 3 presses and 3 releases.
  for (long sent = 0; sent < events; sent += 2) {
    const unsigned keycode = keycodes[static_cast<size_t>(sent / 2) % keycodes.size()];
    sender.send(keycode, true);
    sender.send(keycode, false);
    if ((sent + 2) % perStep == 0) {
      XSync(display, False);
      // Advances from the planned time and not from now, so a late step is made up by shorter
      // sleeps after it.
      due += step;
      std::this_thread::sleep_until(due);
    }
  }
  XSync(display, False);
}

}  // namespace paint_timer
