/*
 * Resolves relative paths against the running program's folder, returning them unchanged when its
 * module name cannot be had.
 */
#include <windows.h>

#include <string>

#include "executable_folder.h"

namespace engine {

std::filesystem::path besideExecutable(const std::filesystem::path& path) {
  if (path.is_absolute()) return path;
  std::wstring executable(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetModuleFileNameW(nullptr, executable.data(), static_cast<DWORD>(executable.size()));
    if (length == 0) return path;
    // A truncated name fills the whole buffer, so only a shorter length proves the name complete.
    if (length < executable.size()) {
      executable.resize(length);
      break;
    }
    executable.resize(executable.size() * 2);
  }
  return std::filesystem::path(executable).parent_path() / path;
}

}  // namespace engine
