#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "frame/src/services/settings.h"
#include "toolkit/async/future.h"
#include "toolkit/cells/cells.h"

namespace morvek {

// What the frame needs to know about the application it carries.
struct AppSpec {
  struct Size {
    double width = 0;
    double height = 0;
  };

  std::string id;
  std::string name;
  std::string version;
  std::string company;
  // The maker's site: scheme and host, no path, no trailing slash.
  std::string website;
  Size windowSize;
  Size minWindowSize;
};

// This program's one description.
extern const AppSpec lumacetAppSpec;

// Start-up values: MorvekBootstrap.run supplies both.
extern const cells::StartupCell<const AppSpec*> appSpecProvider;
extern const cells::StartupCell<std::shared_ptr<SettingsService>> settingsServiceProvider;

// Which theme is in force: the system's choice, always light or always dark.
enum class ThemeMode { system, light, dark };

// The name under which the mode is stored in the settings file.
std::string_view themeModeName(ThemeMode mode);
// Exactly "light" or "dark" give those modes; anything else gives system.
ThemeMode themeModeFromName(const std::optional<std::string>& name);

class ThemeModeController : public cells::Controller<ThemeMode> {
 public:
  // The stored mode; writes nothing.
  ThemeMode build(cells::Reader& reader);

  // Switches at once, then stores the mode; the result is that write's.
  ui::Future<void> set(ThemeMode mode);

  // system, light, dark, and round again.
  ui::Future<void> toggle();
};

extern const cells::ControllerCell<ThemeModeController> themeModeProvider;

}  // namespace morvek
