#include "frame/src/platform/app_data_folder.h"

#include "frame/src/platform/environment.h"

namespace morvek {

std::string applicationDataFolder() {
  // Relative or empty values are invalid by the XDG rules and ignored.
  const auto config = environmentVariable("XDG_CONFIG_HOME");
  if (config && !config->empty() && config->front() == '/') return *config;
  const auto home = environmentVariable("HOME");
  if (home && !home->empty()) return joinPath(*home, ".config");
  // Unlike std::filesystem::temp_directory_path, never throws for a folder
  // that does not exist: this only names the folder.
  const auto tmpDir = environmentVariable("TMPDIR");
  return tmpDir && !tmpDir->empty() ? *tmpDir : "/tmp";
}

std::string joinPath(std::string_view first, std::string_view second) {
  std::string joined(first);
  if (!joined.empty() && joined.back() != '/') joined += '/';
  joined += second;
  return joined;
}

}  // namespace morvek
