/*
 * Builds the toolkit's application widget from three watched cells: the description, the language
 * and the theme mode. Small helpers translate the frame's own types to the toolkit's, so the rest
 * of the frame does not need the toolkit's versions.
 */
#include "frame/src/app/morvek_app.h"

#include <chrono>

#include "frame/src/app/app_providers.h"
#include "frame/src/app/locale.h"
#include "frame/src/ui/theme.h"
#include "toolkit/material/app/material_app.h"

namespace morvek {

namespace {

constexpr std::chrono::milliseconds themeAnimation{200};

// Maps by name instead of casting, so the two enums need not list their values in the same order.
ui::ThemeMode toolkitMode(ThemeMode mode) {
  switch (mode) {
    case ThemeMode::light:
      return ui::ThemeMode::light;
    case ThemeMode::dark:
      return ui::ThemeMode::dark;
    case ThemeMode::system:
      break;
  }
  return ui::ThemeMode::system;
}

ui::Locale toolkitLocale(MorvekLocale locale) { return {std::string(localeCode(locale))}; }

}  // namespace

ui::Widget MorvekApp::build(ui::BuildContext& context) const {
  const AppSpec& app = *context.watch(appSpecProvider);
  const MorvekLocale locale = context.watch(morvekLocaleProvider);
  const ThemeMode mode = context.watch(themeModeProvider);

  std::vector<ui::Locale> supported;
  // Taken from the same list as the language menu, so each language offered there is also declared
  // to the toolkit.
  for (MorvekLocale each : morvekLocales) supported.push_back(toolkitLocale(each));
  // home_ is copied, not moved: build is const and runs again after a change of language or theme
  // mode, when it is needed once more.
  return ui::MaterialApp({.title = app.name,
                          .theme = MorvekTheme::light(),
                          .darkTheme = MorvekTheme::dark(),
                          .themeMode = toolkitMode(mode),
                          .themeAnimation = themeAnimation,
                          .locale = toolkitLocale(locale),
                          .supportedLocales = std::move(supported),
                          .home = home_});
}

}  // namespace morvek
