/*
 * Sets a variable with setenv, replacing an old value, or removes it with unsetenv.
 */
#include <cstdlib>

#include "frame/tests/scoped_environment.h"

namespace morvek::testing {

void setEnvironmentVariable(const std::string& name, const std::optional<std::string>& value) {
  if (value) {
    ::setenv(name.c_str(), value->c_str(), 1);
  } else {
    ::unsetenv(name.c_str());
  }
}

}  // namespace morvek::testing
