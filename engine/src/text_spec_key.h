#pragma once

#include <string>

#include "engine/module_abi.h"

namespace engine {

// A key that is equal for two text specs exactly when they lay out alike.
std::string textSpecKey(const EngineTextSpec& spec);

}  // namespace engine
