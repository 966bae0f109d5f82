#pragma once

#include <string>

#include "engine/module_abi.h"

namespace engine {

// Dark when the user chose dark apps in the Windows settings; light when
// they chose light or the setting is absent (Windows before 10, Wine).
EngineBrightness appsBrightness();

// The user's locale as a language tag ("en-US"), or "" when there is none.
std::string userLocaleName();

}  // namespace engine
