/*
 * Copies the variable's bytes unchanged; one set to nothing yields an empty string, not none.
 */
#include "frame/src/platform/environment.h"

#include <cstdlib>

namespace morvek {

std::optional<std::string> environmentVariable(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

}  // namespace morvek
