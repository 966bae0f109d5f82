#include "tester/src/di/last_key_label.h"

#include "tester/src/logic/models.h"

namespace lumacet {

std::string lastKeyLabel(const LumState& state) {
  if (!state.lastId) return "";
  const auto& slots = slotById();
  const auto found = slots.find(*state.lastId);
  const std::string_view label = found != slots.end() ? found->second.label : "";
  return label.empty() ? *state.lastId : std::string(label);
}

}  // namespace lumacet
