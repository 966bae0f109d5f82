#include "frame/src/platform/installer_language.h"

namespace morvek {

// Linux has no registry and no installer that records a language.
std::optional<std::string> readInstallerLanguage() { return std::nullopt; }

}  // namespace morvek
