#include "frame/src/platform/app_data_folder.h"

#include <sys/stat.h>

#include "frame/src/platform/environment.h"

namespace morvek {
namespace {

// A relative HOME would put the settings wherever the program was started,
// and a missing one would be created from the root up (Debian gives system
// accounts HOME=/nonexistent), so both count as no home.
bool usableHome(const std::string& home) {
  struct stat info {};
  return home.starts_with('/') && ::stat(home.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string applicationDataFolder() {
  // Relative or empty values are invalid by the XDG rules and ignored.
  const auto config = environmentVariable("XDG_CONFIG_HOME");
  if (config && !config->empty() && config->front() == '/') return *config;
  const auto home = environmentVariable("HOME");
  if (home && usableHome(*home)) return joinPath(*home, ".config");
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
