#pragma once

#include <optional>
#include <string>

namespace morvek {

// The user's locale name, such as "en-US" or "de_AT"; none when the system
// gives none or only the neutral "C" locale.
std::optional<std::string> systemLocaleName();

}  // namespace morvek
