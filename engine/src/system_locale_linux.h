#pragma once

#include <functional>
#include <string>

namespace engine {

// The user's locale as a language tag ("en-US"), from the POSIX locale
// variables read through getVariable; empty for none, "C" and "POSIX".
std::string systemLocaleName(const std::function<const char*(const char*)>& getVariable);

}  // namespace engine
