#pragma once

#include <string>

#include "frame/src/app/morvek_app.h"
#include "toolkit/async/future.h"

namespace morvek {

// The frame's start-up.
class MorvekBootstrap {
 public:
  // The folder of the settings file: "MORVEK_DATA_DIR" when set and not
  // empty, else the application-data folder and Morvek; then lumacet.
  // Reads the environment only; creates nothing.
  static std::string settingsDirectory();

  // Sets up the window, opens the settings store and shows home inside the
  // app root with the start-up values; the window is shown with home's first
  // frame. Needs the installed engine binding; completes once the window is
  // shown, or without window management once home is painted.
  static ui::Future<void> run(HomeBuilder home);
};

}  // namespace morvek
