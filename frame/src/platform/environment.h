#pragma once

#include <optional>
#include <string>

namespace morvek {

// The value of an environment variable in UTF-8, or none when it is not set.
std::optional<std::string> environmentVariable(const std::string& name);

}  // namespace morvek
