#pragma once

#include <filesystem>

namespace engine {

// path itself when absolute, else path under the running executable's folder.
std::filesystem::path besideExecutable(const std::filesystem::path& path);

}  // namespace engine
