// settings_burst FOLDER: changes the language and the theme through the
// frame's own controllers and settings store on FOLDER, as fast as the store
// takes them, until it is killed. Before each change it prints the state
// that the change stores ("de dark"), so that a test that kills it knows
// every state the settings file may hold.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "frame/src/app/app_providers.h"
#include "frame/src/app/locale.h"
#include "frame/src/services/settings.h"
#include "toolkit/async/task_queue.h"
#include "toolkit/cells/cells.h"

namespace {

using namespace morvek;

// Straight to the file descriptor: nothing printed may wait in a buffer
// when the kill comes.
void announce(MorvekLocale locale, ThemeMode theme) {
  const std::string line =
      std::string(localeCode(locale)) + " " + std::string(themeModeName(theme)) + "\n";
  (void)!::write(STDOUT_FILENO, line.data(), line.size());
}

ThemeMode nextTheme(ThemeMode theme) {
  switch (theme) {
    case ThemeMode::system:
      return ThemeMode::light;
    case ThemeMode::light:
      return ThemeMode::dark;
    case ThemeMode::dark:
      break;
  }
  return ThemeMode::system;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: settings_burst FOLDER\n");
    return 2;
  }
  ui::TaskQueue queue;
  queue.installAsUiThread();
  cells::Scope scope(
      {appSpecProvider.withValue(&lumacetAppSpec),
       settingsServiceProvider.withValue(std::make_shared<JsonSettingsService>(argv[1]))});
  MorvekLocale locale = scope.read(morvekLocaleProvider);
  ThemeMode theme = scope.read(themeModeProvider);
  for (size_t next = 0;; ++next) {
    // A burst of a few changes, as quick clicks make, then a wait until the
    // file holds the last of them.
    bool written = false;
    for (int change = 0; change < 4; ++change) {
      locale = morvekLocales[(static_cast<size_t>(locale) + 1 + next) % morvekLocales.size()];
      announce(locale, theme);
      scope.controller(morvekLocaleProvider).set(locale);
      theme = nextTheme(theme);
      announce(locale, theme);
      scope.controller(themeModeProvider).toggle().then([&written] { written = true; });
    }
    queue.runUntil([&written] { return written; }, std::chrono::seconds(10));
  }
}
