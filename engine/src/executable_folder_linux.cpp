/*
 * Resolves relative paths against the folder that /proc/self/exe points into, returning them
 * unchanged when that link cannot be read.
 */
#include "executable_folder.h"

#include <system_error>

namespace engine {

std::filesystem::path besideExecutable(const std::filesystem::path& path) {
  if (path.is_absolute()) return path;
  std::error_code error;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return path;
  return executable.parent_path() / path;
}

}  // namespace engine
