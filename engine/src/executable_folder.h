#pragma once

#include <filesystem>

#include "engine/embedder.h"

namespace engine {

// path itself when absolute, else path under the running executable's folder.
std::filesystem::path besideExecutable(const std::filesystem::path& path);

// A path of the host's project, which may be null.
inline std::filesystem::path projectPath(const EnginePathChar* path) {
  return besideExecutable(path ? std::filesystem::path(path) : std::filesystem::path());
}

}  // namespace engine
