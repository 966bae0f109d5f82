/*
 * Makes the test's states: one shared starting state, and copies that take the changes given and
 * keep every other field.
 */
#include "tester/src/di/lum_state.h"

namespace lumacet {

const std::shared_ptr<const LumState>& LumState::initial() {
  static const std::shared_ptr<const LumState> state = [] {
    const KeySet empty = std::make_shared<const KeyIdSet>();
    return std::make_shared<const LumState>(LumState{.pressed = empty, .tested = empty});
  }();
  return state;
}

std::shared_ptr<const LumState> LumState::copyWith(const LumStateChanges& changes) const {
  // The values are positional, so their order must stay that of the fields in LumState.
  return std::make_shared<const LumState>(LumState{
      changes.pressed.value_or(pressed),
      changes.tested.value_or(tested),
      changes.maxRollover.value_or(maxRollover),
      changes.lastId ? changes.lastId : lastId,
      changes.lastHid ? changes.lastHid : lastHid,
      changes.focusLost.value_or(focusLost),
  });
}

}  // namespace lumacet
