#include "storm_plan.h"

#include <algorithm>
#include <utility>

namespace {

// Around this many keys are held on average; now and then many more.
constexpr uint64_t typicalHeld = 4;

}  // namespace

StormPlan::StormPlan(uint64_t seed, std::vector<unsigned int> keycodes, uint64_t events)
    : random_(seed), up_(std::move(keycodes)), tested_(256), events_(events) {}

unsigned int StormPlan::pick(const std::vector<unsigned int>& from) {
  // The engine's raw output, not a distribution: the same on every library.
  return static_cast<unsigned int>(random_() % from.size());
}

StormPlan::Step StormPlan::next() {
  const uint64_t left = events_ - sent_;
  // A press is ever less likely the more keys are held.
  const bool press = !up_.empty() && held_.size() + 1 < left &&
                     random_() % (typicalHeld + held_.size()) < typicalHeld;
  std::vector<unsigned int>& from = press ? up_ : held_;
  std::vector<unsigned int>& to = press ? held_ : up_;
  const unsigned int index = pick(from);
  const unsigned int keycode = from[index];
  std::swap(from[index], from.back());
  from.pop_back();
  to.push_back(keycode);
  if (press) {
    tested_[keycode] = true;
    ++presses_;
  }
  maxHeld_ = std::max(maxHeld_, held_.size());
  ++sent_;
  return {keycode, press};
}

size_t StormPlan::tested() const { return std::count(tested_.begin(), tested_.end(), true); }
