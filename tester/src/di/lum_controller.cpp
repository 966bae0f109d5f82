/*
 * Tracks the keys that are down, those pressed since the start and the most held at once, putting
 * a new immutable state in place of the old. Losing the focus and starting over reach the
 * diagnostics first, then this state.
 */
#include "tester/src/di/lum_controller.h"

#include <algorithm>
#include <string>

#include "tester/src/di/diagnostics_controller.h"

namespace lumacet {

constinit const cells::ControllerCell<LumController> lumProvider{"lumProvider"};

namespace {

// A key pressed again leaves the tested keys as they are: sharing them
// spares every later press a copy of the whole set.
KeySet withKey(const KeySet& keys, std::string_view id) {
  if (keys->contains(id)) return keys;
  auto copy = std::make_shared<KeyIdSet>(*keys);
  copy->emplace(id);
  return copy;
}

// The id must be in the set, since erasing the end iterator is undefined; release checks that
// before it calls.
KeySet withoutKey(const KeySet& keys, std::string_view id) {
  auto copy = std::make_shared<KeyIdSet>(*keys);
  copy->erase(copy->find(id));
  return copy;
}

}  // namespace

std::shared_ptr<const LumState> LumController::build(cells::Reader&) { return LumState::initial(); }

void LumController::press(std::string_view id, int hid) {
  const LumState& current = *state();
  if (current.pressed->contains(id)) return;
  const KeySet pressed = withKey(current.pressed, id);
  // With two keys held and a maximum of 2, a third gives max(3, 2) = 3, and releases leave it
  // there.
  const int rollover = std::max(static_cast<int>(pressed->size()), current.maxRollover);
  setState(current.copyWith({.pressed = pressed,
                             .tested = withKey(current.tested, id),
                             .maxRollover = rollover,
                             .lastId = std::string(id),
                             .lastHid = hid}));
}

void LumController::release(std::string_view id) {
  const LumState& current = *state();
  if (!current.pressed->contains(id)) return;
  setState(current.copyWith({.pressed = withoutKey(current.pressed, id)}));
}

void LumController::clearPressed() {
  // Comes before the early return, so the diagnostics end their holds even when no key is down
  // here.
  scope().controller(diagnosticsProvider).endHolds();
  const LumState& current = *state();
  // With nothing held and the flag clear, losing the focus leaves no mark.
  if (current.pressed->empty() && !current.focusLost) return;
  setState(current.copyWith({.pressed = LumState::initial()->pressed, .focusLost = true}));
}

void LumController::setFocused() {
  const LumState& current = *state();
  if (!current.focusLost) return;
  setState(current.copyWith({.focusLost = false}));
}

std::shared_ptr<const LumState> LumController::reset() {
  scope().controller(diagnosticsProvider).reset();
  setState(LumState::initial());
  return LumState::initial();
}

}  // namespace lumacet
