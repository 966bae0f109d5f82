/*
 * Turns the last pressed key into text for display.
 */
#include "tester/src/di/last_key_label.h"

namespace lumacet {

std::string lastKeyLabel(const LumState& state, const KeyLayout& layout) {
  if (!state.lastId) return "";
  const auto& slots = layout.slotById();
  const auto found = slots.find(*state.lastId);
  const std::string_view label = found != slots.end() ? found->second.label : "";
  // A key the board lacks also ends here, with its id.
  return label.empty() ? *state.lastId : std::string(label);
}

}  // namespace lumacet
