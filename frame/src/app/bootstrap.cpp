/*
 * Starts the program in a fixed order: the window is set up first, and the callback given to that
 * step then opens the settings, fills the start-up cells and runs the app root. The callback
 * returns the future of the first painted frame, which lets the window wait for something to show.
 */
#include "frame/src/app/bootstrap.h"

#include <memory>
#include <vector>

#include "frame/src/app/app_providers.h"
#include "frame/src/app/window_setup.h"
#include "frame/src/platform/app_data_folder.h"
#include "frame/src/platform/environment.h"
#include "frame/src/services/settings.h"
#include "toolkit/binding/engine_binding.h"

namespace morvek {

std::string MorvekBootstrap::settingsDirectory() {
  const auto dataDir = environmentVariable("MORVEK_DATA_DIR");
  const std::string base =
      dataDir && !dataDir->empty() ? *dataDir : joinPath(applicationDataFolder(), "Morvek");
  return joinPath(base, "lumacet");
}

ui::Future<void> MorvekBootstrap::run(HomeBuilder home) {
  ui::EngineBinding& binding = ui::engineBinding();
  const WindowManagerCall callWindowManager = [&binding](const std::string& method,
                                                         const std::string& arguments) {
    return binding.invokeMethod("window_manager", method, arguments);
  };
  // home is captured by copy because the callback may run after this function has returned; the
  // binding is captured by reference and must outlive it.
  return setUpWindow(callWindowManager, lumacetAppSpec, [&binding, home] {
    auto settings = std::make_shared<JsonSettingsService>(settingsDirectory());
    // The scope needs both values before the tree is built: MorvekApp watches the description in
    // its first build, and the language and theme controllers read the settings.
    const std::vector<cells::Override> startup = {
        appSpecProvider.withValue(&lumacetAppSpec),
        settingsServiceProvider.withValue(settings),
    };
    binding.run(std::make_unique<cells::Scope>(startup), MorvekApp(home));
    return binding.view()->firstFramePainted();
  });
}

}  // namespace morvek
