#pragma once

#include <cstdint>
#include <random>
#include <vector>

// A random but reproducible run of key presses and releases over a set of
// keys, and what it implies for a tester that sees every event.
class StormPlan {
 public:
  struct Step {
    unsigned int keycode;
    bool press;
  };

  StormPlan(uint64_t seed, std::vector<unsigned int> keycodes, uint64_t events);

  bool done() const { return sent_ == events_; }
  // The next event. Few keys are held at once, as when people type, and the
  // last events release every key still held.
  Step next();

  uint64_t sent() const { return sent_; }
  uint64_t presses() const { return presses_; }
  size_t tested() const;
  size_t held() const { return held_.size(); }
  size_t maxHeld() const { return maxHeld_; }

 private:
  unsigned int pick(const std::vector<unsigned int>& from);

  std::mt19937_64 random_;
  std::vector<unsigned int> up_;
  std::vector<unsigned int> held_;
  std::vector<bool> tested_;
  uint64_t events_;
  uint64_t sent_ = 0;
  uint64_t presses_ = 0;
  size_t maxHeld_ = 0;
};
