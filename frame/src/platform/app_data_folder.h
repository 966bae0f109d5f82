#pragma once

#include <string>
#include <string_view>

namespace morvek {

// The per-user folder where programs keep their settings: "APPDATA" on
// Windows, the XDG configuration folder on Linux; the system's temporary
// folder when neither can be found.
std::string applicationDataFolder();

// Joins two parts of a path with the platform's separator, without doubling
// one that the first part already ends with.
std::string joinPath(std::string_view first, std::string_view second);

}  // namespace morvek
