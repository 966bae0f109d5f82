/*
 * Opens the module with dlopen and looks up its entry point by name.
 */
#include <dlfcn.h>

#include <cstdio>

#include "module_loader.h"

namespace engine {

EngineModuleEntry loadModuleEntry(const std::filesystem::path& path) {
  // RTLD_NOW resolves the module's functions here, so a missing one fails the load instead of a
  // later call.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    std::fprintf(stderr, "Cannot load the module %s: %s\n", path.c_str(), dlerror());
    return nullptr;
  }
  auto entry = reinterpret_cast<EngineModuleEntry>(dlsym(module, ENGINE_MODULE_ENTRY_NAME));
  if (!entry) {
    std::fprintf(stderr, "The module %s has no entry point %s\n", path.c_str(),
                 ENGINE_MODULE_ENTRY_NAME);
  }
  return entry;
}

}  // namespace engine
