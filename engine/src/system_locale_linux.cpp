/*
 * Takes the first locale variable that is set and not empty, and reshapes its value into a
 * language tag.
 */
#include "system_locale_linux.h"

namespace engine {

std::string systemLocaleName(const std::function<const char*(const char*)>& getVariable) {
  std::string name;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = getVariable(variable);
    if (value && *value) {
      name = value;
      break;
    }
  }
  // "de_DE.UTF-8@euro": drop the encoding and the modifier.
  name = name.substr(0, name.find_first_of(".@"));
  // Compared after the cut, so "C.UTF-8" gives an empty name too.
  if (name == "C" || name == "POSIX") return "";
  for (char& c : name) {
    if (c == '_') c = '-';
  }
  return name;
}

}  // namespace engine
