#include "frame/src/platform/system_locale.h"

#include <cstdlib>
#include <string_view>

namespace morvek {

// The variables that decide the language of messages, in the C library's
// order of precedence: the first one that is set and not empty decides.
std::optional<std::string> systemLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    std::string_view name = value;
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return std::nullopt;
    return std::string(name);
  }
  return std::nullopt;
}

}  // namespace morvek
