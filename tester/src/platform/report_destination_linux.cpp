#include "tester/src/platform/report_destination.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string_view>

namespace lumacet {
namespace {

namespace fs = std::filesystem;

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Without an absolute HOME the report would land in whatever folder the
// program was started from, so the account's own home is asked for instead.
std::string homeFolder() {
  std::string home = environment("HOME");
  if (fs::path(home).is_absolute()) return home;
  const passwd* account = getpwuid(getuid());
  return account && account->pw_dir ? account->pw_dir : "/";
}

// The folder as xdg-user-dir finds it: the line of user-dirs.dirs, which may
// start with $HOME, or else the variable already in the environment.
std::string documentsSetting(const std::string& home) {
  std::string setting = environment("XDG_DOCUMENTS_DIR");
  const std::string config = environment("XDG_CONFIG_HOME");
  const fs::path file = fs::path(config.empty() ? home + "/.config" : config) / "user-dirs.dirs";
  std::ifstream in(file);
  constexpr std::string_view key = "XDG_DOCUMENTS_DIR=\"";
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with(key) || !line.ends_with('"')) continue;
    setting = line.substr(key.size(), line.size() - key.size() - 1);
  }
  constexpr std::string_view homeVariable = "$HOME";
  if (setting.starts_with(homeVariable)) setting = home + setting.substr(homeVariable.size());
  return setting;
}

}  // namespace

std::optional<fs::path> chooseReportPath(const std::string& fileName, const AppStrings&) {
  const std::string home = homeFolder();
  const fs::path documents = documentsSetting(home);
  std::error_code error;
  const bool usable = documents.is_absolute() && fs::is_directory(documents, error);
  return (usable ? documents : fs::path(home)) / fileName;
}

}  // namespace lumacet
