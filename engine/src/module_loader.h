#pragma once

#include <filesystem>

#include "engine/module_abi.h"

namespace engine {

// Loads the module library at path and finds its entry point; returns null,
// after saying why on standard error, when either fails. The library stays
// loaded for the rest of the process.
EngineModuleEntry loadModuleEntry(const std::filesystem::path& path);

}  // namespace engine
