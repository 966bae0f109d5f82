#pragma once

#include <optional>
#include <string>

namespace morvek {

// The language that the installer recorded in the registry, trimmed; a value
// under the current user is final, even when empty. None where there is no
// registry.
std::optional<std::string> readInstallerLanguage();

}  // namespace morvek
