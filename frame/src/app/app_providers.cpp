/*
 * Holds the program's description, the cells through which the rest of the frame reaches it and
 * the settings, and the controller of the theme mode. The mode travels as an enum in memory and as
 * a short name in the settings: build turns the name into the mode, and set does the reverse. The
 * two start-up cells must be given their values before anything reads them.
 */
#include "frame/src/app/app_providers.h"

namespace morvek {
namespace {

constexpr std::string_view themeModeKey = "themeMode";

}  // namespace

// The start-up code hands out a pointer to this object, so it has to live as long as the program.
const AppSpec lumacetAppSpec{
    .id = "lumacet",
    .name = "Lumacet",
    .version = "0.1.0",
    .company = "Morvek",
    .website = "https://morvek.example",
    .windowSize = {1100, 760},
    .minWindowSize = {680, 480},
};

constinit const cells::StartupCell<const AppSpec*> appSpecProvider{"appSpecProvider"};
constinit const cells::StartupCell<std::shared_ptr<SettingsService>> settingsServiceProvider{
    "settingsServiceProvider"};
constinit const cells::ControllerCell<ThemeModeController> themeModeProvider{"themeModeProvider"};

std::string_view themeModeName(ThemeMode mode) {
  switch (mode) {
    case ThemeMode::light:
      return "light";
    case ThemeMode::dark:
      return "dark";
    // Leaves the switch for the common return, which also gives a result for a value outside the
    // enum.
    case ThemeMode::system:
      break;
  }
  return "system";
}

ThemeMode themeModeFromName(const std::optional<std::string>& name) {
  // An empty optional equals no string, so a setting that was never stored falls through to
  // system.
  if (name == "light") return ThemeMode::light;
  if (name == "dark") return ThemeMode::dark;
  return ThemeMode::system;
}

ThemeMode ThemeModeController::build(cells::Reader& reader) {
  return themeModeFromName(
      reader.watch(settingsServiceProvider)->getString(std::string(themeModeKey)));
}

ui::Future<void> ThemeModeController::set(ThemeMode mode) {
  setState(mode);
  return scope()
      .read(settingsServiceProvider)
      ->setString(std::string(themeModeKey), std::string(themeModeName(mode)));
}

ui::Future<void> ThemeModeController::toggle() {
  switch (state()) {
    case ThemeMode::system:
      // Each step goes through set, so every press is stored as well as shown.
      return set(ThemeMode::light);
    case ThemeMode::light:
      return set(ThemeMode::dark);
    case ThemeMode::dark:
      break;
  }
  return set(ThemeMode::system);
}

}  // namespace morvek
