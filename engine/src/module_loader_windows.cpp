/*
 * Opens the module with LoadLibraryW and looks up its entry point by name.
 */
#include <windows.h>

#include <cstdio>

#include "module_loader.h"

namespace engine {

EngineModuleEntry loadModuleEntry(const std::filesystem::path& path) {
  HMODULE module = LoadLibraryW(path.c_str());
  // The path is wide on Windows, while the messages below print bytes: this is its UTF-8 form.
  const auto name = path.u8string();
  if (!module) {
    std::fprintf(stderr, "Cannot load the module %s: error %lu\n",
                 reinterpret_cast<const char*>(name.c_str()), GetLastError());
    return nullptr;
  }
  // FARPROC stands for any function; the entry's real type is known.
  auto entry = reinterpret_cast<EngineModuleEntry>(
      reinterpret_cast<void (*)()>(GetProcAddress(module, ENGINE_MODULE_ENTRY_NAME)));
  // Only reported here: the null entry itself is what the caller gets.
  if (!entry) {
    std::fprintf(stderr, "The module %s has no entry point %s\n",
                 reinterpret_cast<const char*>(name.c_str()), ENGINE_MODULE_ENTRY_NAME);
  }
  return entry;
}

}  // namespace engine
