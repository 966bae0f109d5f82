#pragma once

#include <SDL2/SDL.h>

#include <optional>

#include "engine/module_abi.h"

namespace engine {

struct KeyEvent {
  EngineKeyKind kind;
  uint32_t usage;
};

// The module's key event for an SDL key event, or none when the view does not
// hold the keyboard focus.
std::optional<KeyEvent> keyEventFromSdl(const SDL_KeyboardEvent& event, bool viewHasKeyboardFocus);

}  // namespace engine
