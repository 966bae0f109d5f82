/*
 * Saves a variable's value before each change and restores in reverse order, so a variable set
 * twice ends with the value it had first.
 */
#include "frame/tests/scoped_environment.h"

#include "frame/src/platform/environment.h"

namespace morvek::testing {

ScopedEnvironment::~ScopedEnvironment() {
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
    setEnvironmentVariable(it->first, it->second);
}

void ScopedEnvironment::set(const std::string& name, const std::optional<std::string>& value) {
  saved_.emplace_back(name, environmentVariable(name));
  setEnvironmentVariable(name, value);
}

}  // namespace morvek::testing
